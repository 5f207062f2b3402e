#include "engine/graphics/png_reader.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace engine {
namespace {

/// One reading of one PNG. libpng reports an error by a long jump, which runs no destructors: whatever needs
/// one is a member, built before the first call that can fail.
class PngReader {
public:
    explicit PngReader(std::string_view bytes) : rest_(bytes) {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failed,
                                      [](png_structp, png_const_charp) {});
        info_ = png_create_info_struct(png_);
    }
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    std::optional<Image> read(std::uint64_t mostPixels) {
        if (!png_ || !info_) return std::nullopt;
        if (setjmp(png_jmpbuf(png_)) != 0) return std::nullopt;

        png_set_read_fn(png_, &rest_, readBytes);
        // Every chunk but the header, the palette, the transparency and the pixels is skipped without being
        // decompressed: only its checksum is computed.
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_read_info(png_, info_);
        const png_uint_32 width = png_get_image_width(png_, info_);
        const png_uint_32 height = png_get_image_height(png_, info_);
        if (std::uint64_t{width} * height > mostPixels) return std::nullopt;

        png_set_expand(
            png_);  // Palette to colour, small grays to eight bits, the transparent sample to alpha.
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);

        image_ = Image::filled(static_cast<int>(width), static_cast<int>(height));
        if (png_get_rowbytes(png_, info_) != static_cast<std::size_t>(image_.bytesPerRow()))
            return std::nullopt;
        for (std::size_t start = 0; start < image_.pixels.size(); start += image_.bytesPerRow())
            rows_.push_back(&image_.pixels[start]);
        png_read_image(png_, rows_.data());
        png_read_end(png_, nullptr);
        return std::move(image_);
    }

private:
    [[noreturn]] static void failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }

    static void readBytes(png_structp png, png_bytep bytes, std::size_t count) {
        auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
        if (rest.size() < count) png_error(png, "the file is cut short");
        std::memcpy(bytes, rest.data(), count);
        rest.remove_prefix(count);
    }

    std::string_view rest_;
    Image image_;
    std::vector<png_bytep> rows_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

}  // namespace

std::optional<Image> readPng(std::string_view bytes, std::uint64_t mostPixels) {
    return PngReader(bytes).read(mostPixels);
}

}  // namespace engine
