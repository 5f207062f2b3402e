/*
 * Reads the two files of a sprite sheet: the property list that names its frames, and the
 * compressed texture that holds their pixels. The two entry points share no state and answer
 * `nullopt` when their input does not fit. The texture is inflated in two steps, first a fixed
 * header, then the pixels straight into an image of the size that the header gave.
 */
#include "engine/graphics/sheet_file.h"

#define ZLIB_CONST
#include <pugixml.hpp>
#include <zlib.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <span>

namespace engine {
namespace {

constexpr std::size_t kContainerHeaderBytes = 16;
constexpr std::uint32_t kLongestSide = 4096;

/// The start of the inflated file, little-endian like every machine that the game runs on.
struct TextureHeader {
    std::array<char, 4> magic;
    std::uint32_t flags;
    std::array<char, 8> channels;
    std::uint32_t colorSpace, channelType, height, width, depth, surfaces, faces, mipMaps, metadataBytes;

    // The second half of `channels` gives the bits of each channel, and "\b" is the character 8.
    // Metadata would lie between the header and the pixels, so only a length of 0 lets the next
    // read start at the pixels. The limit on the sides also bounds the allocation: 4096 x 4096
    // pixels of 4 bytes are 64 MiB.
    bool isPlainRgba() const {
        return std::string_view(magic.data(), magic.size()) == "PVR\3" &&
               std::string_view(channels.data(), channels.size()) == "rgba\b\b\b\b" && metadataBytes == 0 &&
               width > 0 && width <= kLongestSide && height > 0 && height <= kLongestSide;
    }
};
// Inflated bytes are written right over the struct, so padding would shift its fields: 4 + 4 + 8 +
// 9 x 4 = 52.
static_assert(sizeof(TextureHeader) == 52);

// Inflates a zlib stream piece by piece, each read going on where the last one stopped. It cannot
// be copied, because zlib's inner state points back to its `z_stream`.
class Inflater {
public:
    explicit Inflater(std::string_view deflated) {
        stream_.next_in = reinterpret_cast<const Bytef*>(deflated.data());
        stream_.avail_in = static_cast<uInt>(deflated.size());
        inflateInit(&stream_);
    }
    ~Inflater() { inflateEnd(&stream_); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Succeeds only when the target is filled to its last byte. The end of the stream is a
    // positive code and passes too, while zlib's errors are negative.
    bool read(void* target, std::size_t bytes) {
        stream_.next_out = static_cast<Bytef*>(target);
        stream_.avail_out = static_cast<uInt>(bytes);
        return inflate(&stream_, Z_SYNC_FLUSH) >= Z_OK && stream_.avail_out == 0;
    }

private:
    z_stream stream_{};
};

// A property list keeps a key and its value as neighbours, not as parent and child. A missing key
// gives an empty node, on which further look-ups are harmless and find empty text.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
    for (const pugi::xml_node entry : dictionary.children("key")) {
        if (entry.child_value() == key) return entry.next_sibling();
    }
    return {};
}

}  // namespace

std::optional<SheetDescription> parseSheetDescription(std::string_view propertyList) {
    pugi::xml_document document;
    if (!document.load_buffer(propertyList.data(), propertyList.size())) return std::nullopt;
    const pugi::xml_node root = document.child("plist").child("dict");
    const pugi::xml_node metadata = valueOf(root, "metadata");

    SheetDescription sheet;
    sheet.textureFile = valueOf(metadata, "textureFileName").child_value();
    sheet.scale = valueOf(metadata, "scale").text().as_float(1);
    Size& size = sheet.textureSize;
    std::sscanf(valueOf(metadata, "size").child_value(), "{%f,%f}", &size.width, &size.height);
    // Written as a negation so that NaN, which `%f` can read, is refused as well.
    if (!(size.width > 0 && size.height > 0 && sheet.scale > 0)) return std::nullopt;

    // "{{2,4},{30,40}}" gives an origin of 2,4 and a size of 30 by 40. One frame that does not
    // yield all four numbers refuses the whole sheet.
    for (const pugi::xml_node name : valueOf(root, "frames").children("key")) {
        Rect area;
        if (std::sscanf(valueOf(name.next_sibling(), "frame").child_value(), "{{%f,%f},{%f,%f}}",
                        &area.origin.x, &area.origin.y, &area.size.width, &area.size.height) != 4) {
            return std::nullopt;
        }
        sheet.frames.push_back({name.child_value(), area});
    }
    return sheet;
}

std::optional<Image> decodeSheetTexture(std::string_view file) {
    if (!file.starts_with("CCZ!") || file.size() < kContainerHeaderBytes) return std::nullopt;
    Inflater inflater(file.substr(kContainerHeaderBytes));
    TextureHeader header{};
    if (!inflater.read(&header, sizeof header) || !header.isPlainRgba()) return std::nullopt;

    Image image = Image::filled(static_cast<int>(header.width), static_cast<int>(header.height));
    // Goes on right behind the header. Too few pixels refuse the file; whatever follows the first
    // image is left unread.
    if (!inflater.read(image.pixels.data(), image.pixels.size())) return std::nullopt;
    return image;
}

}  // namespace engine
