/*
 * Turns a UTF-8 text into lines for a box, trying smaller scales until one holds the text with its
 * words whole. layOutText() first reduces the text to what the font can show, then runs a new
 * LineBreaker for each scale. A breaker works in the font's own units, with the box divided by the
 * scale, and finish() multiplies the results back. If no scale suffices, the smallest is used,
 * with words broken or the end replaced by an ellipsis.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <array>
#include <limits>

#include "base/utf8.h"

namespace engine {
namespace {

using Line = TextLayout::Line;

// Must run from large to small, since the first scale that fits is taken.
constexpr std::array kScales{1.0F, 0.95F, 0.9F, 0.85F, 0.8F, 0.75F, 0.7F};
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
/// More than any box of a phone's screen can show.
constexpr std::size_t kMostBytes = 8192;

constexpr std::u32string_view kNeverStartsALine = U"，。、；：！？）》」』】〉…％,.;:!?)%";
constexpr std::u32string_view kNeverEndsALine = U"（《「『【〈($";

// The range takes in kana, Hangul syllables and emoji besides Chinese characters, so lines may
// break next to those too.
bool isIdeographic(char32_t character) {
    return character >= 0x2E80;
}

/// Controls, joiners, direction marks and variation selectors.
bool isInvisible(char32_t character) {
    return (character < U' ' && character != U'\n') || (character >= 0x7F && character < 0xA0) ||
           (character >= 0x200B && character <= 0x200F) || (character >= 0x2028 && character <= 0x202E) ||
           (character >= 0xFE00 && character <= 0xFE0F);
}

// After a run of spaces a break is allowed only behind the last one. Two letters below the
// ideographic range are not parted; next to an ideograph only spaces and the two punctuation lists
// forbid a break.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (before == U' ') return after != U' ';
    return (isIdeographic(before) || isIdeographic(after)) && after != U' ' &&
           kNeverStartsALine.find(after) == std::u32string_view::npos &&
           kNeverEndsALine.find(before) == std::u32string_view::npos;
}

std::u32string showableCharacters(std::string_view text, Font& font) {
    std::u32string characters;
    // The limit counts bytes before decoding, so characters dropped below use it up as well.
    for (const char32_t character : base::decodeUtf8(base::cutUtf8(text, kMostBytes))) {
        if (isInvisible(character)) continue;
        if (character == U'\n' || font.advance(character)) {
            characters += character;
        } else if (const auto mark = font.substitute(character)) {
            characters += *mark;
        }
    }
    return characters;
}

/// One attempt at fitting a text, in the font's own units.
class LineBreaker {
public:
    // A side of zero or less means no limit. A width of 200 at scale 0.8 leaves 250 font units.
    LineBreaker(Font& font, Size box, float scale)
        : font_(font), width_(box.width > 0 ? box.width / scale : kUnbounded) {
        const float height = box.height > 0 ? box.height / scale : kUnbounded;
        // The first line takes height() and each further one linePitch(): a box of 100 with height
        // 30 and pitch 35 gives 1 + 70 / 35 = 3 lines. One line is granted even in a lower box.
        if (font.linePitch() > 0)
            mostLines_ = std::max(1 + (height - font.height()) / font.linePitch(), 1.0F);
    }

    /// Whether the whole text fits without a break inside a word.
    bool breakLines(std::u32string_view text) {
        bool wordsAreWhole = true;
        // Runs only while a further line may follow, leaving the last one to takeLastLine(): of 3
        // lines, at most 2 are taken here.
        while (lines_.size() + 2 <= mostLines_) {
            const std::size_t fitting = fittingLength(text);
            // An empty text stops here too, so front() below has a character to read.
            if (fitting == text.size()) break;
            const std::size_t length = lastBreak(text, fitting);
            wordsAreWhole = wordsAreWhole && (length > 0 || text.front() == U'\n');
            // Takes at least one character unless a line break comes first, so the loop advances
            // even in a box narrower than a character.
            takeLine(text, length > 0 || text.front() == U'\n' ? length : std::max<std::size_t>(fitting, 1));
        }
        takeLastLine(text);
        return wordsAreWhole && !isCut_;
    }

    TextLayout finish(float scale) {
        // Moves the lines out, so this is called once, after breakLines(), which leaves at least
        // one line for the subtraction below.
        TextLayout layout{std::move(lines_), scale, {}, isCut_};
        for (Line& line : layout.lines) layout.size.width = std::max(layout.size.width, line.width *= scale);
        layout.size.height = (font_.height() + (layout.lines.size() - 1) * font_.linePitch()) * scale;
        return layout;
    }

private:
    float widthOf(std::u32string_view text) const {
        float width = 0;
        for (const char32_t character : text) width += font_.advance(character).value_or(0);
        return width;
    }

    /// How many characters fit into one line, less `reserve`, before any line break.
    std::size_t fittingLength(std::u32string_view text, float reserve = 0) const {
        float width = reserve;
        for (std::size_t length = 0; length < text.size(); ++length) {
            // A character that exactly reaches the width still fits: with advances of 10 and a
            // width of 30, three do.
            if (text[length] == U'\n' || (width += widthOf(text.substr(length, 1))) > width_) return length;
        }
        return text.size();
    }

    /// The longest line of at most `fitting` characters that ends where a line may; 0 when there is none.
    static std::size_t lastBreak(std::u32string_view text, std::size_t fitting) {
        // Needs `fitting` below the text's size. A space may be the one that overflows, since
        // takeLine() drops spaces at the break.
        if (text[fitting] == U'\n' || text[fitting] == U' ') return fitting;
        while (fitting > 0 && !mayBreakBetween(text[fitting - 1], text[fitting])) --fitting;
        return fitting;
    }

    void takeLine(std::u32string_view& text, std::size_t length) {
        std::u32string_view line = text.substr(0, length);
        while (line.ends_with(U' ')) line.remove_suffix(1);
        lines_.push_back({std::u32string(line), widthOf(line)});
        text.remove_prefix(length);
        while (text.starts_with(U' ')) text.remove_prefix(1);
        // Only one line break is consumed, so a second in a row yields an empty line.
        if (text.starts_with(U'\n')) text.remove_prefix(1);
    }

    void takeLastLine(std::u32string_view text) {
        std::u32string line(text);
        // The rest has to share one line, and a remaining line break would stop fittingLength()
        // early.
        std::ranges::replace(line, U'\n', U' ');
        isCut_ = fittingLength(line) < line.size();
        if (isCut_) {
            // The ellipsis of a CJK face stands at half height, which suits only its own script.
            const std::u32string_view ellipsis =
                isIdeographic(line.front()) && font_.advance(U'…') ? U"…" : U"...";
            // Leaves room for the ellipsis: with a width of 100, an ellipsis of 15 and advances of
            // 10, eight characters stay, as 15 + 80 fits and 15 + 90 does not.
            line.resize(fittingLength(line, widthOf(ellipsis)));
            line += ellipsis;
        }
        lines_.push_back({line, widthOf(line)});
    }

    Font& font_;
    float width_;
    // May hold a fraction, which adds no line: 2.7 allows two.
    float mostLines_ = 1;
    std::vector<Line> lines_;
    bool isCut_ = false;
};

}  // namespace

TextLayout layOutText(std::string_view text, Font& font, Size box) {
    const std::u32string characters = showableCharacters(text, font);
    for (const float* scale = kScales.begin();; ++scale) {
        LineBreaker breaker(font, box, *scale);
        // breakLines() stands first because it fills the breaker, which the last scale needs as
        // well.
        if (breaker.breakLines(characters) || scale == &kScales.back()) return breaker.finish(*scale);
    }
}

}  // namespace engine
