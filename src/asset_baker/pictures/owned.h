#pragma once

#include <memory>

namespace asset_baker {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library: `Owned<cairo_t, cairo_destroy>`.
template <class Object, auto release>
using Owned = std::unique_ptr<Object, Releaser<release>>;

}  // namespace asset_baker
