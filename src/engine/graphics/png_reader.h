#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/graphics/image.h"

namespace engine {

/// Decodes a whole PNG of every colour type, depth and interlacing, transparency included. Text, colour
/// profiles and the other metadata that nothing shows are passed over unread, however much a stranger packs
/// into them. A picture of more pixels than `mostPixels` is refused at its header; so is a file cut short.
std::optional<Image> readPng(std::string_view bytes, std::uint64_t mostPixels);

}  // namespace engine
