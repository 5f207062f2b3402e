/*
 * Bakes small manifests in a temporary folder and judges them by the files that come out. The
 * fixture writes the templates and the manifest, plans the jobs, runs them, and then loads the
 * property list and unpacks the texture, so the helpers that look up frames and pixels need a
 * successful `bake` first. Tests of faults and of recipes mostly stop at the plan, which draws
 * nothing. Pictures are drawn around an origin in their centre, while the pixel helpers count from
 * the top left corner.
 */
#include "asset_baker/pictures/pictures.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>
#include <zlib.h>

#include <cstdio>
#include <cstring>

#include "asset_baker/files.h"
#include "asset_baker/pictures/bitmap.h"
#include "asset_baker/pictures/packing.h"
#include "base/temporary_folder.h"

namespace asset_baker {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr std::size_t kCczHeaderSize = 16;
constexpr std::size_t kPvrHeaderSize = 52;

/// Bakes manifests, and reads the sheet "test" back from its files.
class Pictures : public testing::Test {
protected:
    // The block is centred on the origin. Its width, height and colour are defaults that a picture
    // or a caller can replace, so most tests need no drawing of their own.
    Pictures() {
        addTemplate("block", R"(<svg width="4" height="2" colour="red">
            <rect x="{-width / 2}" y="{-height / 2}" width="{width}" height="{height}" fill="{colour}"/></svg>)");
    }

    void addTemplate(const std::string& name, const std::string& svg) {
        writeFile(path("pictures/templates/" + name + ".svg"), svg);
    }

    // The opening tag stays on the manifest's first line, so the line numbers in error messages
    // are those of the manifest as the test wrote it.
    Jobs plan(const std::string& manifest) {
        writeFile(path("pictures/all.xml"), "<pictures>" + manifest + "</pictures>");
        return planPictures(folder_.path());
    }

    // Runs every planned job, but reads back only the sheet "test"; a manifest without that sheet
    // has to go through `plan` instead.
    void bake(const std::string& manifest) {
        for (const Job& job : plan(manifest)) job.bake(folder_.path());
        list_.load_file(path("test.plist").c_str());
        container = readFile(path("test.pvr.ccz"));
        // `uncompress` needs room for the whole result in advance and then sets `length` to the
        // size it really used. One mebibyte is ample: the 400 by 40 picture with its border takes
        // 402 * 42 * 4 = 67,536 bytes and the header.
        uLongf length = 1 << 20;
        pvr.resize(length);
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(pvr.data()), &length,
                             reinterpret_cast<const Bytef*>(&container[kCczHeaderSize]),
                             container.size() - kCczHeaderSize),
                  Z_OK);
        pvr.resize(length);
    }

    void bakePicture(const std::string& content) {
        bake(R"(<sheet name="test" scale="1"><picture name="one" width="400" height="40">)" + content +
             "</picture></sheet>");
    }

    // In a property list a value is the element that follows its key. An unknown key gives an
    // empty node, which reads as empty text rather than failing here.
    pugi::xml_node entry(const std::string& key) const {
        return list_.select_node(("//key[.='" + key + "']").c_str()).node().next_sibling();
    }

    std::vector<std::string> frameNames() const {
        std::vector<std::string> names;
        for (const pugi::xml_node key : entry("frames").children("key")) names.emplace_back(key.text().get());
        return names;
    }

    Frame frame(const std::string& name) const {
        Frame frame;
        std::sscanf(entry(name).child_value("string"), "{{%d,%d},{%d,%d}}", &frame.x, &frame.y, &frame.width,
                    &frame.height);
        return frame;
    }

    /// Counted from the frame's top left corner.
    Pixel pixel(const std::string& name, int x, int y) const {
        // The size is written like "{8,4}": the + 1 skips the brace, and atoi stops at the comma.
        // Coordinates of -1 are allowed and reach the border around the frame.
        const int width = std::atoi(entry("size").text().get() + 1);
        const Frame place = frame(name);
        Pixel pixel;
        std::memcpy(&pixel, &pvr.at(kPvrHeaderSize + 4 * ((place.y + y) * width + place.x + x)),
                    sizeof pixel);
        return pixel;
    }

    /// The box around what was drawn by `bakePicture`.
    Frame ink() const {
        // The box starts inside out, so the first visible pixel sets all four sides. Right and
        // bottom lie one past the last pixel, which makes the differences true sizes; a blank
        // picture gives a negative width and height.
        int left = 400, right = 0, top = 40, bottom = 0;
        const Frame place = frame("one");
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 400; ++x) {
                // The sheet is 402 pixels wide, the picture's 400 and a border on both sides. The
                // + 3 picks the alpha byte, so colour hidden in clear pixels does not count as
                // ink.
                if (pvr.at(kPvrHeaderSize + 4 * ((place.y + y) * 402 + place.x + x) + 3) == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
        return {left, top, right - left, bottom - top};
    }

    std::string container;
    std::string pvr;

private:
    std::string path(const std::string& name) const { return folder_.path() + name; }

    base::TemporaryFolder folder_;
    pugi::xml_document list_;
};

TEST_F(Pictures, AreWrittenAsAPropertyListAndACompressedTexture) {
    bake(R"(<sheet name="test" scale="1.5"><picture name="a.png" template="block" height="1"/></sheet>)");

    // At a scale of 1.5 the block of 4 by 1 becomes 6 by 1.5, and takes 6 by 2 whole pixels. With
    // the border the texture is 8 by 4.
    EXPECT_STREQ(entry("a.png").child_value("string"), "{{1,1},{6,2}}");
    EXPECT_STREQ(entry("size").text().get(), "{8,4}");
    EXPECT_STREQ(entry("scale").text().get(), "1.5");
    EXPECT_STREQ(entry("textureFileName").text().get(), "test.pvr.ccz");
    EXPECT_EQ(container.substr(0, kCczHeaderSize), "CCZ!\0\0\0\2\0\0\0\0\0\0\0\xB4"s);
    // 0xB4 is 180: the header's 52 bytes and 8 * 4 pixels of 4 bytes each. The container's header
    // above ends with the same number.
    EXPECT_EQ(pvr.size(), 0xB4U);
    EXPECT_EQ(pvr.substr(0, 16), "PVR\3\0\0\0\0rgba\10\10\10\10"s);
    EXPECT_EQ(pvr.substr(24, 8), "\4\0\0\0\10\0\0\0"s) << "height, then width";
}

TEST_F(Pictures, CanBeFilteredWithoutFringes) {
    // The red square fills the top left corner and the blue one the bottom right, so both touch
    // the edges where filtering would pick up foreign pixels.
    bakePicture(R"(<rect x="-200" y="-20" width="2" height="2" fill="red"/>
                   <rect x="198" y="18" width="2" height="2" fill="blue" opacity=".5"/>)");

    EXPECT_EQ(pixel("one", -1, -1), kRed) << "the edge is extruded";
    EXPECT_EQ(pixel("one", 2, 2), (Pixel{255, 0, 0, 0})) << "colour bleeds into clear pixels";
    // Half of 255 rounds to an alpha of 128, while blue stays at 255; multiplied by alpha it would
    // have been halved as well.
    EXPECT_EQ(pixel("one", 399, 39), (Pixel{0, 0, 255, 128})) << "alpha is straight";
}

TEST_F(Pictures, ComeInFamiliesFromListsAndCounters) {
    // Rows and the counter start at 0 and ranges include both ends, so sides[1..2] means b and c
    // with n as 1 and 2. The condition keeps odd counters only: a has 0 and c has 2, which leaves
    // b. A row's colour replaces the one given on the list, which c still gets.
    bake(
        R"(<list id="sides" counter="n" colour="red"><row side="a"/><row side="b" colour="blue"/><row side="c"/></list>
            <sheet name="test" scale="1" template="block">
              <group each="sides[1..2]" width="6"><picture each="frame=0..1" name="{side}{n}_{frame}"/></group>
              <picture each="sides" if="{n % 2}" name="odd_{side}" colour="red"/>
            </sheet>)");

    EXPECT_THAT(frameNames(), ElementsAre("b1_0", "b1_1", "c2_0", "c2_1", "odd_b"));
    EXPECT_EQ(pixel("b1_1", 0, 0), kBlue);
    EXPECT_EQ(pixel("c2_0", 0, 0), kRed);
    EXPECT_EQ(pixel("odd_b", 0, 0), kRed) << "a picture's own value beats its row's";
    EXPECT_EQ(frame("c2_1").width, 6);
    EXPECT_EQ(frame("odd_b").width, 4);
}

TEST_F(Pictures, DrawTemplatesWithTheCallersValues) {
    bakePicture(R"(<draw template="block" x="10" y="-4" width="{width / 20}" zoom="2"/>)");

    // The width is worked out from the caller's 400, not the template's 4: 400 / 20 = 20, doubled
    // by the zoom to 40. The centre lies at (200 + 10, 20 - 4), so the ink starts at 210 - 20 =
    // 190 and 16 - 2 = 14.
    const auto [x, y, width, height] = ink();
    EXPECT_THAT((std::array{x, y, width, height}), ElementsAre(190, 14, 40, 4));
}

TEST_F(Pictures, AreBakedAgainOnlyWhenTheirOwnDrawingChanges) {
    // The colour reaches the first sheet only through a gradient that its picture refers to by
    // name, so the recipe has to follow that reference. The second sheet never uses it and must
    // keep its recipe.
    const auto withShine = [&](const std::string& colour) {
        return plan(R"(<values shine=")" + colour + R"x("/>
            <defs><linearGradient id="shine"><stop stop-color="{shine}"/></linearGradient></defs>
            <sheet name="user" scale="1"><picture name="a" template="block" colour="url(#shine)"/></sheet>
            <sheet name="other" scale="1"><picture name="b" template="block"/></sheet>)x");
    };
    const Jobs before = withShine("gold");
    const Jobs after = withShine("silver");

    EXPECT_NE(before.at(0).recipe, after.at(0).recipe);
    EXPECT_EQ(before.at(1).recipe, after.at(1).recipe);
}

TEST_F(Pictures, HaveTheirWordsCentredWholeAndShrunkToFit) {
    bakePicture(R"(<words font="Inter Bold" size="20" fit="300">HHHHHHHHHHHHHHHHHHHHHHHH</words>)");

    // Centred words of 300 in a picture of 400 leave 50 on the left. The tolerances allow for the
    // space beside the letters and for soft edges.
    EXPECT_NEAR(ink().x, 50, 2);
    EXPECT_NEAR(ink().width, 300, 4);
    EXPECT_NEAR(ink().y + ink().height / 2.0, 20, 1);
}

TEST_F(Pictures, HaveTheirEmojiInColour) {
    bakePicture(R"(<emoji x="-100" size="40">🟥</emoji>)");

    EXPECT_GT(pixel("one", 100, 20).red, pixel("one", 100, 20).blue + 100);
    EXPECT_NEAR(ink().height, 40, 4);
}

TEST_F(Pictures, ThatCannotBeDrawnAreNamedWithTheReason) {
    // A template that draws itself would never finish, so it has to be recognised and reported.
    addTemplate("endless", R"(<svg><draw template="endless"/></svg>)");
    const std::pair<const char*, const char*> cases[] = {
        {R"(<words font="Inter" size="20" fit="60">Congratulations</words>)",
         "\"Congratulations\" do not fit"},
        {R"(<words font="Inter" size="20" fit="300">10万</words>)", "missing glyph: \"万\""},
        {R"(<words font="Inter" size="20" fit="300">&#x10FFF0;</words>)", "missing glyph"},
        {R"(<words font="No Such Font" size="20" fit="300">Play</words>)", "missing glyph"},
        {R"(<words font="Inter" size="20">Play</words>)", "a width to fit"},
        {R"(<emoji size="20">🐱&#x200D;🍳</emoji>)", "not one emoji"},
        {R"(<draw template="blok"/>)", "no template \"blok\""},
        {R"(<draw template="endless"/>)", "draws itself"},
        {R"(<g each="citys"/>)", "no list \"citys\""},
        {R"(<g each="frame=5"/>)", "no range"},
    };
    // Each message must also start from the picture's name, "one", because the reason alone would
    // not tell where to look in a large manifest.
    for (const auto& [content, reason] : cases) {
        EXPECT_THAT([&] { bakePicture(content); },
                    ThrowsMessage<BakeError>(AllOf(HasSubstr("one: "), HasSubstr(reason))));
    }
}

TEST_F(Pictures, ThatLackValuesAreAllNamedAtOnceWithTheirFileAndLine) {
    // As when a language is added to the list before its words are given.
    const std::string manifest =
        R"(<list id="languages" words="{{language}}"><row language="e"/><row language="j"/></list>
        <sheet name="test" scale="1" template="block">
          <picture each="languages" name="{language}_a" e="A"><g id="{words}"/></picture>
          <picture name="b" colour="{tint}"/>
          <picture each="languages" name="{language}_c" e="C"><g id="{words}"/></picture>
        </sheet>)";
    // One exception carries all three faults, and the pictures of e, which have their words, must
    // not appear in it.
    EXPECT_THAT(
        [&] { plan(manifest); },
        ThrowsMessage<BakeError>(AllOf(HasSubstr("all.xml:3: j_a: there is no value \"j\"\n"),
                                       HasSubstr("all.xml:4: b: there is no value \"tint\"\n"),
                                       HasSubstr("all.xml:5: j_c: there is no value \"j\""),
                                       testing::Not(HasSubstr("e_a")), testing::Not(HasSubstr("e_c")))));
}

TEST_F(Pictures, NeedASoundManifest) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<sheet each="n=1..2" name="s{n}" scale="1"><picture name="a.png" template="block"/></sheet>)",
         "duplicate frame a.png, in the sheets s1 and s2"},
        {R"(<sheet name="s" scale="1"/>)", "sheet s has no pictures"},
        {R"(<sheet name="s" scale="1"><pictrue/></sheet>)", "<pictrue>"},
        {R"(<list id="a"/><list id="a"/>)", "two lists"},
        {R"(<list id="a"><row/></list><sheet name="s" scale="1"><picture each="a[0..1]" name="a.png"/></sheet>)",
         "a[0..1] runs past the 1 row of the list"},
        {R"(<list id="a"><row/></list><sheet name="s" scale="1"><picture each="a[-1..0]" name="a.png"/></sheet>)",
         "a[-1..0] runs past the 1 row of the list"},
        {"\n\n<sheet>", "all.xml:3:"},
    };
    // These faults must already surface in the plan, before any job has run. Frame names have to
    // be unique across sheets, not just within one.
    for (const auto& [manifest, reason] : cases) {
        EXPECT_THAT([&] { plan(manifest); }, ThrowsMessage<BakeError>(HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace asset_baker
