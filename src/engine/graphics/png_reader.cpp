#include "engine/graphics/png_reader.h"

#include <png.h>

#include <csetjmp>
#include <new>

namespace engine {
namespace {

/// One reading of one PNG, handed to libpng whole, which calls back at the header, at each row and at the
/// end. Fed this way, libpng unpacks no more of the pixels' data than the picture needs, however much
/// follows. libpng reports an error by a long jump, which runs no destructors: whatever needs one is a
/// member, built before the first call that can fail; and no exception may cross libpng.
class PngReader {
public:
    PngReader(std::string_view bytes, std::uint64_t mostPixels) : bytes_(bytes), mostPixels_(mostPixels) {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failed,
                                      [](png_structp, png_const_charp) {});
        info_ = png_create_info_struct(png_);
    }
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    std::optional<Image> read() {
        if (!png_ || !info_) return std::nullopt;
        if (setjmp(png_jmpbuf(png_)) != 0) return std::nullopt;

        // Every chunk but the header, the palette, the transparency and the pixels is passed over without
        // being unpacked: only its checksum is computed.
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_set_progressive_read_fn(png_, this, headerRead, rowRead, endRead);
        // libpng only reads the bytes that it is handed.
        auto* bytes = reinterpret_cast<png_bytep>(const_cast<char*>(bytes_.data()));
        png_process_data(png_, info_, bytes, bytes_.size());
        if (!ended_) return std::nullopt;  // Cut short.
        return std::move(image_);
    }

private:
    [[noreturn]] static void failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }

    static PngReader& of(png_structp png) { return *static_cast<PngReader*>(png_get_progressive_ptr(png)); }

    static void headerRead(png_structp png, png_infop info) {
        PngReader& reader = of(png);
        const png_uint_32 width = png_get_image_width(png, info);
        const png_uint_32 height = png_get_image_height(png, info);
        if (std::uint64_t{width} * height > reader.mostPixels_) png_error(png, "too many pixels");

        // Palette to colour, small grays to eight bits, the transparent sample to alpha.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        if (!reader.makeImage(width, height)) png_error(png, "out of memory");
        if (png_get_rowbytes(png, info) != static_cast<std::size_t>(reader.image_.bytesPerRow()))
            png_error(png, "unexpected row size");
    }

    /// False when there is no room; a long jump must not leave a handler.
    bool makeImage(png_uint_32 width, png_uint_32 height) {
        try {
            image_ = Image::filled(static_cast<int>(width), static_cast<int>(height));
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }

    static void rowRead(png_structp png, png_bytep row, png_uint_32 number, int) {
        Image& image = of(png).image_;
        if (!row || number >= static_cast<png_uint_32>(image.height)) return;
        png_progressive_combine_row(png, &image.pixels[std::size_t{number} * image.bytesPerRow()], row);
    }

    /// What follows the end is no part of the picture.
    static void endRead(png_structp png, png_infop) {
        of(png).ended_ = true;
        png_process_data_pause(png, 0);
    }

    const std::string_view bytes_;
    const std::uint64_t mostPixels_;
    Image image_;
    bool ended_ = false;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

}  // namespace

std::optional<Image> readPng(std::string_view bytes, std::uint64_t mostPixels) {
    return PngReader(bytes, mostPixels).read();
}

}  // namespace engine
