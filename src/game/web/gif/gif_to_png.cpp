/*
 * Turns GIF bytes into the PNG of their last image, and can do so for a file in place. ReadGIF
 * parses the bytes, writeLastImage picks the image and the elements that belong to it, and
 * InterlaceChoice settles the interlacing once for every conversion that shares it. Failures, lack
 * of memory included, come back as an empty result.
 */
#include "game/web/gif/gif_to_png.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "base/files.h"
#include "base/instance.h"
#include "game/web/gif/gif_reader.h"
#include "game/web/gif/png_writer.h"
#include "game/web/gif/report.h"

namespace sanvoria {
namespace {

struct ProcessChoice {
    std::shared_ptr<InterlaceChoice> choice = std::make_shared<InterlaceChoice>();
};

bool isImage(const gif::Element& element) {
    return std::holds_alternative<gif::Image>(element);
}

std::optional<std::string> writeLastImage(const gif::Gif& file, InterlaceChoice& interlacing,
                                          std::int64_t mostPixels) {
    const auto& elements = file.elements;
    const auto last = std::find_if(elements.rbegin(), elements.rend(), isImage);
    if (last == elements.rend()) return std::nullopt;
    const auto& image = std::get<gif::Image>(*last);
    // Tested before follow is called, so a GIF refused here does not settle the interlacing for
    // later ones.
    if (std::int64_t{image.width} * image.height > mostPixels) {
        gif::report("last image of more than %d pixels", mostPixels);
        return std::nullopt;
    }

    // What stands behind the image before it belongs to the last image.
    const auto runStart = std::find_if(last + 1, elements.rend(), isImage).base();
    // The file's first image decides the interlacing, even though the last is written. The search
    // cannot fail, as an image was found above.
    const auto& first = std::get<gif::Image>(*std::ranges::find_if(elements, isImage));
    return gif::writePngImage(file.screen, {runStart, elements.end()}, image, interlacing.follow(first));
}

}  // namespace

std::shared_ptr<InterlaceChoice> InterlaceChoice::ofProcess() {
    return base::instance<ProcessChoice>().choice;
}

gif::PngInterlace InterlaceChoice::follow(const gif::Image& image) {
    // Test and set happen under one lock, so two threads that convert at once cannot settle on
    // different choices.
    const std::lock_guard lock(mutex_);
    if (!choice_) choice_ = image.interlaced ? gif::PngInterlace::Adam7 : gif::PngInterlace::None;
    return *choice_;
}

std::optional<std::string> pngFromGif(std::string_view bytes) {
    return pngFromGif(bytes, *InterlaceChoice::ofProcess());
}

std::optional<std::string> pngFromGif(std::string_view bytes, InterlaceChoice& interlacing,
                                      std::int64_t mostPixels) {
    try {
        const std::optional<gif::Gif> file = gif::ReadGIF(bytes);
        return file ? writeLastImage(*file, interlacing, mostPixels) : std::nullopt;
    } catch (const std::bad_alloc&) {
        gif::report("out of memory");
        return std::nullopt;
    }
}

int gifConvertPng(const std::string& path) {
    constexpr int kConverted = 0;
    constexpr int kNotConverted = 1;

    const std::optional<std::string> bytes = base::readFile(path, gif::kMostFileBytes);
    // The PNG is complete in memory before the path is written, so a failed conversion leaves the
    // GIF in place.
    const std::optional<std::string> png = bytes ? pngFromGif(*bytes) : std::nullopt;
    if (!png) return kNotConverted;
    if (base::writeFileAtomically(path, *png)) return kConverted;
    gif::report("%s: %s", path, std::strerror(errno));
    return kNotConverted;
}

}  // namespace sanvoria
