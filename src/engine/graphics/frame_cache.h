#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/texture.h"

namespace engine {

class Canvas;

/// What a sheet was asked to be kept as. It is only recorded: every texture keeps 8 bits a colour.
enum class PixelFormat { Rgba8888, Rgba4444, Rgb565 };

/// A picture to show: part of a texture, with its size in design units.
struct SpriteFrame {
    std::string name;
    TextureRegion region;
    Size size;
};

/// The frames of every sprite sheet among the assets. A sheet's texture is decoded when it is first drawn,
/// and stays until a purge finds the sheet unused.
class FrameCache {
public:
    static FrameCache& getInstance();

    FrameCache();
    ~FrameCache();

    /// Marks "<name>.plist" as wanted, which saves it from a purge asked for earlier in this frame.
    void loadSheet(std::string_view name, PixelFormat format);
    /// The same for the sheet that holds that frame, for pictures whose sheet depends on what they show.
    void loadSheetOf(std::string_view frameName, PixelFormat format);
    /// The format that a sheet was loaded with; nothing when it is not loaded.
    std::optional<PixelFormat> loadedFormat(std::string_view name) const;

    /// The frame of that name in any sheet, loaded or not. Null, and reported, when there is none.
    std::shared_ptr<const SpriteFrame> frame(std::string_view name);

    /// Has the canvas load the textures of the loaded sheets with those that it draws, so that the first
    /// frame to show one of their pictures need not wait for it.
    void prepareLoaded(Canvas& canvas);

    /// Unloads, at the end of the frame, the sheets that nothing shows and nobody has loaded again by then.
    void purgeUnused();
    void endFrame();

private:
    struct Sheet;
    struct Entry {
        const std::shared_ptr<Sheet>* sheet;
        const SpriteFrame* frame;
    };

    void indexSheets();
    static void want(Sheet& sheet, PixelFormat format);

    std::map<std::string, std::shared_ptr<Sheet>, std::less<>> sheets_;
    std::map<std::string_view, Entry> frames_;
    bool indexed_ = false;
    bool purgePending_ = false;
};

/// A frame of its own from a PNG or JPEG file, shrunk to no more than `longestSide` pixels; null when it does
/// not load, holds more than `kMostPicturePixels`, or is no regular file of at most `kMostPictureBytes` (a
/// player's folder may hold anything). It takes time, and any thread may call it: players'
/// pictures are read through the `BackgroundWork`.
std::shared_ptr<const SpriteFrame> loadPictureFrame(const std::string& path, int longestSide);

}  // namespace engine
