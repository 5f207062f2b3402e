/*
 * Bakes files of texts and checks which are refused, and with what words. The palette's list names
 * the files, and its first row is the one that the others are compared with. Each text also has to
 * fit the box that claims its key, so the sources are a palette, the boxes and one file per
 * language.
 */
#include "asset_baker/texts/languages.h"

#include "asset_baker/bakery.h"

namespace asset_baker {
namespace {

/// The pictures' list of languages names the files of texts.
class Languages : public Bakery {
protected:
    Languages() {
        addSource("pictures/templates/block.svg", R"(<svg width="4" height="2"/>)");
        nameFiles(R"(<row texts="en.json"/><row texts="cn.json"/><row texts="ct.json"/>)");
    }

    // Replaces the whole palette, so each call sets the list anew.
    void nameFiles(const std::string& rows) {
        addSource("pictures/palette.xml", R"(<pictures><list id="languages">)" + rows + "</list></pictures>");
    }
};

TEST_F(Languages, AreBakedOnlyWhenTheyAgreeAndFit) {
    // A placeholder has its percent sign doubled. The 100%% in en.json has no counterpart here,
    // and the files still agree, so a doubled sign alone is no placeholder.
    const std::string sound = R"({"Prize": "你赢得了 %%s", "Name": "阿健"})";
    // The seat claims "Name"; "Prize" is claimed by no box and is measured in the message box,
    // which lists no keys.
    addSource("languages/boxes.json", R"([{"name": "message box", "size": 40, "width": 539, "lines": 3},
        {"name": "seat", "size": 24, "width": 100, "lines": 1, "keys": ["Name"]}])");
    addSource("languages/en.json", R"({"Prize": "You won %%s, 100%% yours", "Name": "Ken"})");
    addSource("languages/ct.json", sound);
    addSource("languages/cn.json", sound);
    ASSERT_EQ(bakeWith(planLanguages), "");

    // Five characters of size 24 need about 120 of the seat's 100 and so break into 2 lines where
    // 1 is allowed. Three line breaks make 4 lines where the message box has 3.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"Prize": "%%s"})", R"("Name" is missing)"},
        {R"({"Prize": "%%s", "Name": "健", "Other": "健"})", R"("Other" is not a key of en.json)"},
        {R"({"Prize": "%%s", "Name": "健", "Name": "森"})", R"("Name" appears twice)"},
        {R"({"Prize": "%%s", "Name": ""})", R"("Name" has no text)"},
        {R"({"Prize": "赢了", "Name": "健"})", R"("Prize" has other placeholders)"},
        {R"({"Prize": "%s", "Name": "健"})", R"("Prize" has a lone %)"},
        {R"({"Prize": "%%s", "Name": "史密斯教授"})", R"("Name" takes 2 lines and does not fit the seat)"},
        {R"({"Prize": "一\n二\n三\n%%s", "Name": "健"})",
         R"("Prize" takes 4 lines and does not fit the message box)"},
        {R"({"Prize": "%%s", "Name": "😀"})", "missing glyph"},
    };
    for (const auto& [text, error] : faults) {
        addSource("languages/cn.json", text);
        EXPECT_THAT(bakeWith(planLanguages), testing::StartsWith(std::string("cn.json: ") + error));
    }
    // The refused texts have left the last good output in place.
    EXPECT_EQ(readFile(baked + "cn.json"), sound);

    // A new language's file is told all that it lacks at once.
    addSource("languages/en.json", R"({"Prize": "You won %%s", "Name": "Ken", "Age": "Age"})");
    addSource("languages/cn.json", R"({"Prize": "赢了", "Nom": "健"})");
    // The faults of one file form one error with its name in front, ordered by key; ct.json still
    // has the sound texts and lacks only the new key.
    EXPECT_EQ(bakeWith(planLanguages),
              "cn.json: \"Age\" is missing\n\"Name\" is missing\n"
              "\"Nom\" is not a key of en.json\n\"Prize\" has other placeholders than in en.json\n"
              "ct.json: \"Age\" is missing\n");
}

TEST_F(Languages, AreThoseThatThePicturesAreDrawnIn) {
    addSource("languages/boxes.json", R"([{"name": "message box", "size": 40, "width": 539, "lines": 3}])");
    addSource("languages/cn.json", R"({"Name": "健"})");
    addSource("languages/en.json", R"({"Name": "Ken", "Age": "Age"})");
    addSource("languages/ct.json", R"({"Name": "健"})");

    // With cn.json in the first row it is en.json that has a key too many.
    nameFiles(R"(<row texts="cn.json"/><row texts="en.json"/>)");
    EXPECT_THAT(bakeWith(planLanguages), testing::StartsWith(R"(en.json: "Age" is not a key of cn.json)"));
    nameFiles(R"(<row texts="cn.json"/><row texts="ct.json"/><row texts="id.json"/>)");
    EXPECT_THAT(bakeWith(planLanguages), testing::StartsWith("id.json: cannot read"));
    nameFiles("");
    // Called directly, as an empty list already fails in the planning and not as an error of the
    // baking.
    EXPECT_THROW(planLanguages(sources), BakeError);
}

}  // namespace
}  // namespace asset_baker
