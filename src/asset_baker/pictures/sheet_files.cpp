/*
 * Encodes the two files of a sheet. The property list is XML that tells where each named frame
 * lies on the texture. The texture is a PVR file, compressed with zlib and put behind a CCZ
 * header. The two headers differ in byte order: PVR numbers are written with the lowest byte
 * first, CCZ numbers with the highest first.
 */
#include "asset_baker/pictures/sheet_files.h"

#include <zlib.h>

#include "asset_baker/job.h"
#include "asset_baker/pictures/arithmetic.h"
#include "base/format.h"

namespace asset_baker {
namespace {

// A property list dictionary has no pairs: each `<key>` is followed by its value as a sibling.
// Returns the value's node, so that the caller can fill it or nest more entries in it.
pugi::xml_node addEntry(pugi::xml_node dictionary, const std::string& key, const char* type) {
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(type);
}

void addEntry(pugi::xml_node dictionary, const std::string& key, const char* type, const std::string& value) {
    addEntry(dictionary, key, type).text() = value.c_str();
}

// Four bytes for each number: 258 becomes 2, 1, 0, 0.
std::string littleEndian(std::initializer_list<int> words) {
    std::string bytes;
    for (const int word : words) {
        for (const int shift : {0, 8, 16, 24}) bytes += static_cast<char>(word >> shift);
    }
    return bytes;
}

// Shifts by the bytes still to come: the number 2 in two bytes is shifted by 8 and then by 0,
// giving 0, 2.
std::string bigEndian(std::size_t number, int length) {
    std::string bytes;
    while (length-- > 0) bytes += static_cast<char>(number >> 8 * length);
    return bytes;
}

std::string encodePvr(const Bitmap& texture) {
    constexpr int kNoFlags = 0, kLinearColours = 0, kUnsignedBytes = 0, kNoMetadata = 0;
    constexpr int kDepth = 1, kSurfaces = 1, kFaces = 1, kMipmapLevels = 1;
    // The header is 52 bytes: the mark, the flags, eight bytes of pixel format and nine numbers,
    // with the height ahead of the width. The format names the four channels and then gives 8 bits
    // for each, written in octal.
    std::string file = "PVR\3" + littleEndian({kNoFlags}) + "rgba\10\10\10\10" +
                       littleEndian({kLinearColours, kUnsignedBytes, texture.height(), texture.width(),
                                     kDepth, kSurfaces, kFaces, kMipmapLevels, kNoMetadata});
    // Copies the pixels as they lie in memory, so `Pixel` must stay four single bytes in the order
    // red, green, blue, alpha.
    return file.append(reinterpret_cast<const char*>(texture.pixels().data()),
                       texture.pixels().size() * sizeof(Pixel));
}

std::string deflated(const std::string& bytes) {
    // The largest size that the result can have. `compress` takes it as the room available and
    // replaces it by the length used, to which the string is then cut.
    uLongf length = compressBound(bytes.size());
    std::string packed(length, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &length,
                 reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()) != Z_OK)
        throw BakeError("cannot compress the texture");
    packed.resize(length);
    return packed;
}

}  // namespace

std::string encodePropertyList(const Sheet& sheet, const Packing& packing) {
    pugi::xml_document document;
    document.append_child(pugi::node_declaration).append_attribute("version") = "1.0";
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    const pugi::xml_node root = list.append_child("dict");

    const pugi::xml_node frames = addEntry(root, "frames", "dict");
    for (std::size_t index = 0; index < packing.frames.size(); ++index) {
        // Binds by position, so it depends on the order of the members in `Frame`.
        const auto [x, y, width, height] = packing.frames[index];
        // Gives the picture without its border: a frame of 10 by 10 in the corner is written as
        // {{1,1},{10,10}}.
        addEntry(addEntry(frames, sheet.drawings[index].name, "dict"), "frame", "string",
                 base::format("{{%d,%d},{%d,%d}}", x, y, width, height));
    }

    const pugi::xml_node metadata = addEntry(root, "metadata", "dict");
    addEntry(metadata, "format", "integer", "2");
    addEntry(metadata, "textureFileName", "string", textureName(sheet));
    addEntry(metadata, "size", "string", base::format("{%d,%d}", packing.width, packing.height));
    addEntry(metadata, "scale", "real", numberText(sheet.scale));
    return toText(document, pugi::format_indent);
}

std::string encodeTexture(const Bitmap& texture) {
    constexpr int kZlib = 0, kVersion = 2, kReserved = 0;
    const std::string pvr = encodePvr(texture);
    // The header is 16 bytes, and its last number is the length before compression. Four bytes are
    // enough: the largest texture takes 4096 * 4096 * 4 + 52 = 67108916 bytes.
    return "CCZ!" + bigEndian(kZlib, 2) + bigEndian(kVersion, 2) + bigEndian(kReserved, 4) +
           bigEndian(pvr.size(), 4) + deflated(pvr);
}

}  // namespace asset_baker
