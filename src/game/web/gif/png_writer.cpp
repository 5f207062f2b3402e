/*
 * Turns one decoded GIF image and the elements that came with it into a PNG, held in a string. The
 * `Writer` constructor settles colours, palette and comment texts before it creates the libpng
 * structures, and `write` then emits everything in PNG order: header and colours, the run's
 * elements with the pixel rows among them, the comments, the end. Every libpng error during
 * `write` lands at its one `setjmp`, where the partial output is given up. A `Writer` serves for a
 * single `write`, since the result is moved out of it.
 */
#include "game/web/gif/png_writer.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <new>
#include <utility>

#include "game/web/gif/interlace.h"
#include "game/web/gif/png_colors.h"
#include "game/web/gif/report.h"

namespace sanvoria::gif {
namespace {

// 49 + 15 = 64, so the ratio set in `setHeader` would be 64:64, which says nothing.
constexpr std::uint8_t kSquarePixelAspect = 49;
constexpr std::size_t kShortestCompressedComment = 500;

/// libpng copies both texts, and only reads them.
png_text textChunk(const char* key, const char* text) {
    // A text of 499 bytes stays plain, one of 500 is compressed.
    const bool isLong = std::strlen(text) >= kShortestCompressedComment;
    return {.compression = isLong ? PNG_TEXT_COMPRESSION_zTXt : PNG_TEXT_COMPRESSION_NONE,
            .key = const_cast<char*>(key),
            .text = const_cast<char*>(text)};
}

/// One writing of one PNG. libpng reports an error by a long jump, which runs no destructors: whatever needs
/// one is a member, built before the first call that can fail.
class Writer {
public:
    // The entries of `comments_` point into the texts of `run`, so the run has to outlive the
    // writer.
    Writer(const GifScreen& screen, std::span<const Element> run, const Image& image)
        : screen_(screen),
          run_(run),
          image_(image),
          colors_(choosePngColors(screen, image)),
          row_(image.width) {
        for (const Color& color : colors_.palette) palette_.push_back({color.red, color.green, color.blue});
        for (const Element& element : run) {
            if (const auto* comment = std::get_if<Comment>(&element)) {
                comments_.push_back(textChunk("Comment", comment->text.c_str()));
            }
        }
        // These come last: if a vector above throws, the destructor does not run, and there must
        // be nothing of libpng's to free yet.
        png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failed, warned);
        info_ = png_create_info_struct(png_);
    }
    ~Writer() { png_destroy_write_struct(&png_, &info_); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    std::optional<std::string> write(PngInterlace interlace) {
        // `png_jmpbuf` reaches into the structure, so the null check has to precede it.
        if (!png_ || !info_) return std::nullopt;
        // The first pass yields 0; an error in a call below returns here a second time with 1.
        // Locals that need a destructor must not be alive in between.
        if (setjmp(png_jmpbuf(png_)) != 0) return std::nullopt;

        // The empty flush function is needed: given null, libpng would take its default, which
        // treats the output pointer as a `FILE*`.
        png_set_write_fn(png_, &output_, append, [](png_structp) {});
        setHeader(interlace);
        setColors();
        // This writes what has been set so far, the "Software" text included, so `setHeader` and
        // `setColors` must come first.
        png_write_info(png_, info_);
        // The run holds the image too. Elements ahead of it become chunks before the pixel data,
        // later ones chunks after it.
        for (const Element& element : run_)
            std::visit([this](const auto& each) { writeElement(each); }, element);
        // Set only now, the comments are written by `png_write_end`, which passes over texts that
        // are already out.
        png_set_text(png_, info_, comments_.data(), static_cast<int>(comments_.size()));
        png_write_end(png_, info_);
        return std::move(output_);
    }

private:
    /// libpng's own lines are diagnostics like every other, and its error ends the writing by the jump.
    [[noreturn]] static void failed(png_structp png, png_const_charp message) {
        tell("libpng error: %s", message);
        png_longjmp(png, 1);
    }

    static void warned(png_structp, png_const_charp message) { tell("libpng warning: %s", message); }

    static void tell(std::string_view pattern, png_const_charp message) {
        try {
            report(pattern, message);
        } catch (const std::bad_alloc&) {
            // Nothing may be thrown through libpng; the line is lost.
        }
    }

    static void append(png_structp png, png_bytep bytes, std::size_t count) {
        try {
            static_cast<std::string*>(png_get_io_ptr(png))
                ->append(reinterpret_cast<const char*>(bytes), count);
            return;
        } catch (const std::bad_alloc&) {
            // An exception must not cross libpng, nor a long jump leave a handler.
        }
        png_error(png, "out of memory");
    }

    void setHeader(PngInterlace interlace) {
        png_set_IHDR(png_, info_, image_.width, image_.height, colors_.bitDepth,
                     colors_.isGray() ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_PALETTE,
                     interlace == PngInterlace::Adam7 ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // A GIF says by 0 that it gives no ratio.
        if (screen_.aspect != 0 && screen_.aspect != kSquarePixelAspect) {
            png_set_pHYs(png_, info_, screen_.aspect + 15, 64, PNG_RESOLUTION_UNKNOWN);
        }
        if (image_.left > 0 || image_.top > 0)
            png_set_oFFs(png_, info_, image_.left, image_.top, PNG_OFFSET_PIXEL);
        const png_text software = textChunk("Software", "GIF conversion");
        png_set_text(png_, info_, &software, 1);
    }

    void setColors() {
        if (!colors_.isGray()) png_set_PLTE(png_, info_, palette_.data(), static_cast<int>(palette_.size()));
        if (const auto sample = colors_.backgroundSample) {
            // libpng reads `index` for a palette picture and `gray` for a gray one, so both carry
            // the sample.
            const png_color_16 background{.index = *sample, .gray = *sample};
            png_set_bKGD(png_, info_, &background);
        }
        if (const auto sample = colors_.transparentSample) {
            const png_byte firstAlpha = 0;
            const png_color_16 level{.gray = *sample};
            // One alpha value is enough for a palette, because the transparent colour is entry 0
            // and entries without a value are opaque. A gray picture names its transparent level
            // instead.
            png_set_tRNS(png_, info_, colors_.isGray() ? nullptr : &firstAlpha, 1,
                         colors_.isGray() ? &level : nullptr);
        }
    }

    void writeElement(const Image& image) {
        // Rows are handed over with one byte per sample; libpng packs them when the bit depth is
        // below 8.
        png_set_packing(png_);
        // Adam7 takes 7 passes, otherwise there is 1. Each pass needs all the rows again, and
        // libpng picks the pixels that belong to it.
        for (int passes = png_set_interlace_handling(png_); passes > 0; --passes) {
            for (int y = 0; y < image.height; ++y) {
                // `y` runs down the picture, as PNG wants it, while an interlaced image stores its
                // rows in another order.
                const std::size_t storedRow = image.interlaced ? interlace_line(image.height, y) : y;
                // With a width of 4, stored row 3 is pixels 12 to 15.
                std::ranges::transform(std::span(image.pixels).subspan(storedRow * row_.size(), row_.size()),
                                       row_.begin(),
                                       [this](std::uint8_t index) { return colors_.sampleOfIndex[index]; });
                png_write_row(png_, row_.data());
            }
        }
    }

    void writeElement(const GraphicControl& control) {
        png_byte data[] = {control.disposal, control.waitsForInput, 0, 0};
        // High byte first: a delay of 300 becomes 1, 44.
        png_save_uint_16(data + 2, control.delay);
        writeChunk("gIFg", data, sizeof data);
    }

    void writeElement(const Application& application) {
        writeChunk("gIFx", application.bytes.data(), application.bytes.size());
    }

    /// Comments follow the image data, all together.
    void writeElement(const Comment&) {}

    void writeChunk(const char* name, const void* data, std::size_t size) {
        png_write_chunk(png_, reinterpret_cast<png_const_bytep>(name), static_cast<png_const_bytep>(data),
                        size);
    }

    const GifScreen& screen_;
    const std::span<const Element> run_;
    const Image& image_;
    const PngColors colors_;
    std::vector<png_byte> row_;
    std::vector<png_color> palette_;
    std::vector<png_text> comments_;
    // A member rather than a local of `write`, whose value could be indeterminate after the jump.
    std::string output_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

}  // namespace

std::optional<std::string> writePngImage(const GifScreen& screen, std::span<const Element> run,
                                         const Image& image, PngInterlace interlace) {
    if (!image.usedIndices.all()) report("%d unused colors", kMostColors - image.usedIndices.count());
    return Writer(screen, run, image).write(interlace);
}

}  // namespace sanvoria::gif
