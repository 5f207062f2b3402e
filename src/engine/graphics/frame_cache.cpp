/*
 * Finds every sheet description in the assets folder on first need, and hands out the frames by
 * name. Indexing decodes no texture: each one holds a function that reads its file when called.
 * Loading a sheet only records a format and a wish to keep it. A purge withdraws the wishes, and
 * the end of the frame evicts the sheets that were not wished for again and whose frames nobody
 * holds. Pictures from single files get a texture of their own, outside the cache.
 */
#include "engine/graphics/frame_cache.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "base/files.h"
#include "base/instance.h"
#include "base/log.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/sheet_file.h"
#include "engine/storage/file_system.h"
#include "engine/storage/missing_assets.h"

namespace engine {
namespace {

// The path is resolved now and held by value, since the name's characters may be gone by the time
// the source is called.
Texture::Source sheetTextureSource(std::string_view file) {
    return [path = FileSystem::getInstance().assetPath(file)] {
        auto image = decodeSheetTexture(base::readFile(path).value_or(""));
        if (!image) base::logErrorOnce("texture", "cannot read " + path);
        return image;
    };
}

/// Averages each square of `factor` by `factor` pixels into one.
Image shrink(const Image& image, int factor) {
    constexpr int kChannels = Image::kBytesPerPixel;
    // Rounded up, so that leftover pixels at the right and bottom keep a place: 5 pixels by a
    // factor of 2 give 3.
    Image small = Image::filled((image.width + factor - 1) / factor, (image.height + factor - 1) / factor);
    std::vector<std::uint64_t> sums(small.byteCount());
    std::vector<std::uint64_t> counts(sums.size());
    for (std::size_t index = 0; index < image.pixels.size(); ++index) {
        const std::size_t x = index / kChannels % image.width;
        const std::size_t y = index / kChannels / image.width;
        // With a factor of 2 and a width of 5, the pixel at x 3, y 2 goes to x 1, y 1 of the small
        // picture, whose bytes begin at 4 * (1 * 3 + 1) = 16.
        const std::size_t target = kChannels * (y / factor * small.width + x / factor) + index % kChannels;
        sums[target] += image.pixels[index];
        ++counts[target];
    }
    for (std::size_t index = 0; index < sums.size(); ++index) {
        // Squares at the edges may hold fewer pixels, hence a count for each; none is zero, as
        // every square has at least one pixel.
        small.pixels[index] = static_cast<std::uint8_t>(sums[index] / counts[index]);
    }
    return small;
}

}  // namespace

struct FrameCache::Sheet {
    explicit Sheet(const SheetDescription& description)
        : texture(sheetTextureSource(description.textureFile)) {
        for (const auto& [name, area] : description.frames) {
            // The size is in design units: 100 pixels at a scale of 2 are 50.
            frames.push_back({name,
                              TextureRegion::ofPixels(texture, description.textureSize, area),
                              {area.size.width / description.scale, area.size.height / description.scale}});
        }
    }

    Texture texture;
    // Filled only while the sheet is built: the cache's entries point at these elements and its
    // keys view their names, so the vector must not grow or move later.
    std::vector<SpriteFrame> frames;
    // Tells that the sheet was asked for, not that its texture is decoded yet.
    std::optional<PixelFormat> format;
    bool wanted = false;
};

FrameCache& FrameCache::getInstance() {
    return base::instance<FrameCache>();
}

FrameCache::FrameCache() = default;
FrameCache::~FrameCache() = default;

void FrameCache::indexSheets() {
    // Set before the walk, so that it happens once even if the folder cannot be opened and no
    // sheet is found.
    if (std::exchange(indexed_, true)) return;
    std::error_code ignored;
    for (const auto& file :
         std::filesystem::directory_iterator(FileSystem::getInstance().assetPath(""), ignored)) {
        if (file.path().extension() != ".plist") continue;
        const auto description = parseSheetDescription(base::readFile(file.path()).value_or(""));
        if (!description) continue;
        // The entries point at the map's own shared pointer, which stays put as the map grows. A
        // copy in each entry would raise the count by which `endFrame` tells whether a sheet is in
        // use.
        const auto& sheet = sheets_[file.path().stem()] = std::make_shared<Sheet>(*description);
        // A name that occurs in two sheets stays with the one read first.
        for (const SpriteFrame& frame : sheet->frames) frames_.emplace(frame.name, Entry{&sheet, &frame});
    }
}

void FrameCache::loadSheet(std::string_view name, PixelFormat format) {
    indexSheets();
    const auto found = sheets_.find(name);
    if (found == sheets_.end()) return reportMissingAsset("sheet", name);
    want(*found->second, format);
}

void FrameCache::loadSheetOf(std::string_view frameName, PixelFormat format) {
    indexSheets();
    const auto found = frames_.find(frameName);
    if (found == frames_.end()) return reportMissingAsset("picture", frameName);
    want(**found->second.sheet, format);
}

void FrameCache::want(Sheet& sheet, PixelFormat format) {
    sheet.format = format;
    sheet.wanted = true;
}

// This does not index, so it finds nothing until another call has done so.
std::optional<PixelFormat> FrameCache::loadedFormat(std::string_view name) const {
    const auto found = sheets_.find(name);
    return found == sheets_.end() ? std::nullopt : found->second->format;
}

std::shared_ptr<const SpriteFrame> FrameCache::frame(std::string_view name) {
    indexSheets();
    const auto found = frames_.find(name);
    if (found == frames_.end()) {
        reportMissingAsset("picture", name);
        return nullptr;
    }
    // Sharing the sheet's count is what tells a purge that the sheet is in use.
    return {*found->second.sheet, found->second.frame};
}

void FrameCache::prepareLoaded(Canvas& canvas) {
    // An empty quad covers nothing, but tells the canvas that its texture is wanted.
    for (const auto& [name, sheet] : sheets_) {
        if (sheet->format && !sheet->texture.isLoaded()) canvas.drawQuad({}, {&sheet->texture});
    }
}

void FrameCache::purgeUnused() {
    purgePending_ = true;
    // Only what is loaded between this and `endFrame` counts as wanted.
    for (const auto& [name, sheet] : sheets_) sheet->wanted = false;
}

void FrameCache::endFrame() {
    if (!std::exchange(purgePending_, false)) return;
    for (const auto& [name, sheet] : sheets_) {
        // One count is the map's own; any more belong to frames that were handed out.
        if (sheet->wanted || sheet.use_count() > 1) continue;
        sheet->texture.evict();
        // The sheet and its entries stay in the maps, so its frames can still be found.
        sheet->format.reset();
    }
}

std::shared_ptr<const SpriteFrame> loadPictureFrame(const std::string& path, int longestSide) {
    std::optional<Image> image =
        decodeImage(base::readFile(path, kMostPictureBytes).value_or(""), kMostPicturePixels);
    if (!image) return nullptr;
    // Rounded up to keep within the limit: 250 pixels for a limit of 100 give a factor of 3 and a
    // side of 84, where 2 would leave 125.
    const int factor = (std::max(image->width, image->height) + longestSide - 1) / longestSide;
    if (factor > 1) image = shrink(*image, factor);

    struct Picture {
        // The source keeps the decoded pixels and returns a copy at each call, so the file is not
        // read again.
        explicit Picture(Image image) : texture([image = std::move(image)] { return image; }) {}

        Texture texture;
        SpriteFrame frame;
    };
    // Taken before the next line moves the image away.
    const Size size{static_cast<float>(image->width), static_cast<float>(image->height)};
    const auto picture = std::make_shared<Picture>(std::move(*image));
    // The region points at the texture beside it, so it is filled in only once the picture has its
    // final place in memory.
    picture->frame = {std::filesystem::path(path).filename(), {&picture->texture}, size};
    return {picture, &picture->frame};
}

}  // namespace engine
