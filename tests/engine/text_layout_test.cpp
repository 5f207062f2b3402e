/*
 * Lays out texts in a font whose characters are 10 wide and high, so that breaks, scale and cuts
 * can be worked out by hand from the size of the box.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "base/utf8.h"

namespace engine {
namespace {

/// Every character is a square of 10; emoji are missing.
class SquareFont : public Font {
public:
    float height() const override { return 10; }
    float linePitch() const override { return 10; }
    std::optional<float> advance(char32_t character) override {
        // Beyond 0xFFFF the font has no character, so the layout has to turn to substitute.
        return character < 0x10000 ? std::optional(10.0F) : std::nullopt;
    }
    std::optional<char32_t> substitute(char32_t) override { return U'?'; }
    std::optional<Glyph> glyph(char32_t, Canvas&) override { return std::nullopt; }
};

TEST(TextLayout, WrapsShrinksAndCuts) {
    struct Case {
        const char* text;
        // A side of 0 sets no limit.
        Size box;
        const char* lines;
        float scale = 1;
    };
    // "Jennifer" is 80 wide and fits into 75 at 0.9, as 72. At 0.7 a character takes 7, so a width
    // of 57 holds eight, "Profe...", and 29 holds four, where even a single word is broken. A
    // comma must not begin a line, so the character before it moves down too. In the box one line
    // high the line break becomes a space.
    const Case cases[] = {
        {"", {50, 50}, "|"},
        {"one two three", {}, "one two three|"},
        {"one two three", {80, 0}, "one two|three|"},
        {"one\n\ntwo", {80, 30}, "one||two|"},
        {"十三張很好玩", {40, 20}, "十三張很|好玩|"},
        {"十三張好，很好", {40, 30}, "十三張|好，很好|"},
        {"Jennifer", {75, 10}, "Jennifer|", 0.9F},
        {"Jennifer", {75, 90}, "Jennifer|", 0.9F},
        {"Professor Smith", {57, 5}, "Profe...|", 0.7F},
        {"十三張很好玩啊", {29, 10}, "十三張…|", 0.7F},
        {"aaaaaaaaaa", {29, 0}, "aaaa|aaaa|aa|", 0.7F},
        {"a\nb\r\t\u200d😀\xFF", {100, 10}, "a b?\uFFFD|"},
    };
    SquareFont font;
    for (const Case& test : cases) {
        const TextLayout layout = layOutText(test.text, font, test.box);
        std::string lines;
        for (const auto& line : layout.lines) lines += base::encodeUtf8(line.characters) + "|";
        EXPECT_EQ(lines, test.lines);
        EXPECT_EQ(layout.scale, test.scale) << test.text;
    }
}

TEST(TextLayout, AHugeTextStaysInsideItsBox) {
    SquareFont font;
    for (const char filler : {'x', ' ', '\n'}) {
        const TextLayout layout = layOutText("x" + std::string(1'000'000, filler) + "x", font, {100, 35});
        EXPECT_LE(layout.size.width, 100);
        // At 0.7 five lines make exactly 35; the extra 0.01 is for rounding.
        EXPECT_LE(layout.size.height, 35.01);
    }
}

}  // namespace
}  // namespace engine
