/*
 * Bakes small fonts from sources written on the spot and examines what comes out. The fixture
 * fills the part that varies into a JSON source and returns the errors of the baking, so an empty
 * string means success. The bitmap font is then checked pixel by pixel against its own
 * description, and the outline font is opened with HarfBuzz.
 */
#include <cairo.h>
#include <hb.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "asset_baker/bakery.h"
#include "asset_baker/fonts/bitmap_fonts.h"
#include "asset_baker/fonts/outline_fonts.h"
#include "base/format.h"

namespace asset_baker {
namespace {

using testing::HasSubstr;

class Fonts : public Bakery {
protected:
    // The members go into the object of the font "sum". The ink "smudge" is wrong on purpose, as
    // its top names another ink; it does no harm to fonts that use "gold".
    std::string bakeBitmapFont(const char* members) {
        addSource("fonts/bitmap_fonts.json", base::format(R"({
            "family": "Inter, Noto Sans CJK SC, Bold", "characters": "0123456789万",
            "inks": {"gold": {"top": "#ffe0a0", "bottom": "#e0a040", "outline": "#000000c0"},
                     "smudge": {"top": "gold", "bottom": "#e0a040", "outline": "#000000"}},
            "fonts": {"sum": {"size": 40, "line": 50, %s}}})",
                                                          members));
        return bakeWith(planBitmapFonts);
    }

    // Needs the Noto collection installed at this very path.
    std::string bakeOutlineFont(const char* face) {
        addSource("fonts/outline_fonts.json", base::format(R"({"text.otf": {
            "collection": "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "face": "%s"}})",
                                                           face));
        return bakeWith(planOutlineFonts);
    }
};

struct Box {
    int x, y, width, height;
};

// Adds up the alpha of the box's pixels, which is the top byte of each 32-bit pixel: 0xc0000000
// adds 192. The box has to lie within the page, as nothing here checks it.
int opacityWithin(cairo_surface_t* page, Box box) {
    int sum = 0;
    for (int y = box.y; y < box.y + box.height; ++y) {
        const unsigned char* row =
            cairo_image_surface_get_data(page) + y * cairo_image_surface_get_stride(page);
        for (int x = box.x; x < box.x + box.width; ++x)
            sum += reinterpret_cast<const std::uint32_t*>(row)[x] >> 24;
    }
    return sum;
}

TEST_F(Fonts, EveryGlyphLiesWholeInItsBoxAndDigitsAreCentredAndEquallyWide) {
    ASSERT_EQ(bakeBitmapFont(R"("ink": "gold")"), "");
    const std::shared_ptr<cairo_surface_t> page(
        cairo_image_surface_create_from_png((baked + "fonts/sum.png").c_str()), cairo_surface_destroy);
    std::istringstream lines(readFile(baked + "fonts/sum.fnt"));
    std::vector<int> digitAdvances;
    for (std::string line; std::getline(lines, line);) {
        int id = 0, top = 0, advance = 0;
        Box box{};
        // Seven values are stored, the skipped xoffset not counted, so lines that describe no
        // character give fewer and are passed over.
        if (std::sscanf(line.c_str(),
                        "char id=%d x=%d y=%d width=%d height=%d xoffset=%*d yoffset=%d xadvance=%d", &id,
                        &box.x, &box.y, &box.width, &box.height, &top, &advance) != 7) {
            continue;
        }
        SCOPED_TRACE(line);
        // Asserted before any pixel is read, because a box beyond the page would be read out of
        // bounds.
        ASSERT_LE(box.x + box.width, cairo_image_surface_get_width(page.get()));
        ASSERT_LE(box.y + box.height, cairo_image_surface_get_height(page.get()));
        // The box less one pixel on each side: 20 by 30 becomes 18 by 28. If both sums agree, the
        // rim is fully transparent.
        const int inside = opacityWithin(page.get(), {box.x + 1, box.y + 1, box.width - 2, box.height - 2});
        EXPECT_GT(inside, 0);
        EXPECT_EQ(opacityWithin(page.get(), box), inside) << "ink touches the edge";
        // The digits come first in Unicode, so this leaves out 万 and keeps the rest of the checks
        // to 0 to 9.
        if (id > '9') continue;
        EXPECT_NEAR(top + box.height / 2.0, 50, 1.5);
        digitAdvances.push_back(advance);
    }
    // Also shows that the lines were understood at all; with none matched, the loop would have
    // checked nothing.
    ASSERT_EQ(digitAdvances.size(), 10u);
    EXPECT_LE(std::ranges::max(digitAdvances) - std::ranges::min(digitAdvances), 1);
}

TEST_F(Fonts, FaultsAreNamed) {
    // "1K" fails for its K, which is not among the font's characters, however much room there is;
    // "2000" has all its glyphs and fails for its width alone.
    const std::pair<const char*, const char*> faults[] = {
        {R"("ink": "gold", "extra": "😀")", "missing glyph"},
        {R"("ink": "gold", "widest": "1K", "room": 99)", R"(missing glyph in "1K")"},
        {R"("ink": "gold", "widest": "2000", "room": 75)", "does not fit 75"},
        {R"("ink": "silver")", "one of the inks"},
        {R"("ink": "smudge")", R"("gold" is not a colour)"},
    };
    for (const auto& [members, error] : faults) EXPECT_THAT(bakeBitmapFont(members), HasSubstr(error));
    EXPECT_THAT(bakeOutlineFont("Gothic"), HasSubstr("has no face Gothic"));
}

TEST_F(Fonts, AnOutlineFontStandsAloneWithAllItsCharacters) {
    ASSERT_EQ(bakeOutlineFont("NotoSansCJKsc-Regular"), "");
    // HarfBuzz returns an empty blob for a file that it cannot read, so such a failure shows in
    // the counts below.
    const std::shared_ptr<hb_blob_t> file(hb_blob_create_from_file((baked + "text.otf").c_str()),
                                          hb_blob_destroy);
    const std::shared_ptr<hb_face_t> face(hb_face_create(file.get(), 0), hb_face_destroy);
    // The source is a collection of several faces; the baked file has to hold just the one asked
    // for, with its glyphs not cut down to a few.
    EXPECT_EQ(hb_face_count(file.get()), 1u);
    EXPECT_GT(hb_face_get_glyph_count(face.get()), 60'000u);
}

}  // namespace
}  // namespace asset_baker
