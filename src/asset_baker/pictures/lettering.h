#pragma once

#include <string>

namespace asset_baker {

/// Turns the two elements of our own into plain SVG, each centred on its `x` and `y`:
/// - `<words font size fit anchor>` becomes a path, which takes any fill or stroke. Words wider than `fit`
/// shrink,
///   but only so far.
/// - `<emoji size>` becomes an image, because the SVG renderer draws no colour fonts.
///
/// Throws a `BakeError` for a character that the named fonts lack, and for words that do not fit.
std::string letter(const std::string& svg);

}  // namespace asset_baker
