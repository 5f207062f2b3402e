/*
 * Reads the text description of a bitmap font line by line into a table of characters, from which
 * the font then answers. Order in the file matters: "info" sets the scale that "common" and "char"
 * lines are divided by, "common" sets the page size, and "char" lines before the first "page" are
 * skipped. A font left without characters is reported as missing but remains usable and shows
 * nothing. bitmapFont() keeps what it has opened by file name, so later requests share one object.
 */
#include <charconv>
#include <map>
#include <sstream>
#include <unordered_map>

#include "base/files.h"
#include "base/instance.h"
#include "base/utf8.h"
#include "engine/storage/file_system.h"
#include "engine/storage/missing_assets.h"
#include "engine/text/font.h"

namespace engine {
namespace {

/// One line of a ".fnt" file: a word, then pairs such as x=12 or file="page.png".
class FontLine {
public:
    // Only a view is kept, so the text must outlive this object; the reading loop holds its string
    // until read() returns.
    explicit FontLine(std::string_view text) : text_(text) {}

    bool is(std::string_view kind) const { return text_.substr(0, text_.find(' ')) == kind; }

    float number(const std::string& key, float fallback = 0) const {
        // The leading space stops a key from matching the tail of a longer one: "x" is not found
        // in "max=12".
        const std::string_view value = after(' ' + key + '=');
        // from_chars() leaves the fallback untouched when there is no number to read, as with a
        // missing key.
        std::from_chars(value.begin(), value.end(), fallback);
        return fallback;
    }

    std::string_view quoted(const std::string& key) const {
        const std::string_view value = after(' ' + key + "=\"");
        return value.substr(0, value.find('"'));
    }

private:
    std::string_view after(const std::string& prefix) const {
        const std::size_t start = text_.find(prefix);
        // A missing prefix gives an empty view at the end of the text, which number() and quoted()
        // handle like an empty value.
        return text_.substr(start == std::string_view::npos ? text_.size() : start + prefix.size());
    }

    std::string_view text_;
};

class BitmapFont : public Font {
public:
    explicit BitmapFont(std::string file) : file_(std::move(file)) {
        std::istringstream lines(base::readFile(FileSystem::getInstance().assetPath(file_)).value_or(""));
        for (std::string line; std::getline(lines, line);) read(FontLine(line));
        if (characters_.empty()) reportMissingAsset("font", file_);
    }

    float height() const override { return height_; }
    // Zero holds LineBreaker to a single line.
    float linePitch() const override { return 0; }

    std::optional<float> advance(char32_t character) override {
        const auto found = characters_.find(character);
        return found == characters_.end() ? std::nullopt : std::optional(found->second.advance);
    }

    std::optional<char32_t> substitute(char32_t character) override {
        reportMissingAsset("glyph", base::encodeUtf8({&character, 1}) + " of " + file_);
        return std::nullopt;
    }

    std::optional<Glyph> glyph(char32_t character, Canvas&) override {
        const auto found = characters_.find(character);
        return found == characters_.end() ? std::nullopt : std::optional(found->second.glyph);
    }

private:
    struct Character {
        Glyph glyph;
        float advance = 0;
    };

    void read(const FontLine& line) {
        if (line.is("info")) {
            // Smaller scales are raised to 1, which also keeps zero out of the divisions by
            // scale_.
            scale_ = std::max(line.number("scale", 1), 1.0F);
        } else if (line.is("common")) {
            height_ = line.number("lineHeight") / scale_;
            pageSize_ = {line.number("scaleW", 1), line.number("scaleH", 1)};
        } else if (line.is("page")) {
            // The page lies beside the font file: "fonts/a.fnt" with file="a.png" gives
            // "fonts/a.png". Without a slash, rfind() gives npos, which wraps to 0 when 1 is
            // added, and the folder is empty.
            const std::string page = file_.substr(0, file_.rfind('/') + 1).append(line.quoted("file"));
            // The loader owns a copy of the path, as glyphs share the page and may keep it longer
            // than the font lives.
            page_ = std::make_shared<Texture>(
                [path = FileSystem::getInstance().assetPath(page)] { return loadImage(path); });
        } else if (line.is("char") && page_) {
            readCharacter(line);
        }
    }

    void readCharacter(const FontLine& line) {
        const Rect pixels{{line.number("x"), line.number("y")},
                          {line.number("width"), line.number("height")}};
        // The file measures yoffset down from the top of the line, while the area's y points up
        // and starts at its lower edge: yoffset 10 and height 30 give -40, or -20 design units at
        // scale 2.
        const Point corner{line.number("xoffset"), -line.number("yoffset") - pixels.size.height};
        const Rect area{corner * (1 / scale_), {pixels.size.width / scale_, pixels.size.height / scale_}};
        // Converting a negative number such as -1 to an unsigned type would be undefined, hence
        // the lower bound. A float holds all Unicode code points exactly.
        characters_[static_cast<char32_t>(std::max(line.number("id"), 0.0F))] = {
            {page_, TextureRegion::ofPixels(*page_, pageSize_, pixels), area},
            line.number("xadvance") / scale_};
    }

    std::string file_;
    /// Page pixels a design unit.
    float scale_ = 1;
    float height_ = 0;
    Size pageSize_{1, 1};
    std::shared_ptr<Texture> page_;
    std::unordered_map<char32_t, Character> characters_;
};

struct OpenBitmapFonts {
    std::map<std::string, std::shared_ptr<Font>> byFile;
};

}  // namespace

std::shared_ptr<Font> bitmapFont(std::string_view file) {
    // A new name gets a null entry that is filled at once; a font that failed to load is kept too,
    // and not read again.
    auto& font = base::instance<OpenBitmapFonts>().byFile[std::string(file)];
    if (!font) font = std::make_shared<BitmapFont>(std::string(file));
    return font;
}

}  // namespace engine
