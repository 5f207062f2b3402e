/*
 * Writes small language files into a sandbox, chooses a language on the session and checks the
 * texts and picture names that result. A table stays in use until another has been read whole, a
 * key it lacks gives an empty text and is reported, and values pass through a formatter that must
 * cope with mismatched placeholders.
 */
#include <gmock/gmock.h>

#include "engine/storage/missing_assets.h"
#include "game/core/translation.h"
#include "support/sandbox.h"

namespace sanvoria {
namespace {

using enum Settings::Language;

class LanguageTest : public testing::Test {
protected:
    LanguageTest() {
        sandbox.writeAsset("en.json", R"({"Play":"Play now","Bonus":"50%% more","Won":"%%s won %%d",
                                          "Careless":"%s%n%d","Number":7})");
        sandbox.writeAsset("cn.json", R"({"Play":"开始"})");
    }

    static void choose(Settings::Language language) {
        // The language is set first because refresh() loads the table for the one now chosen.
        Session::getInstance().settings.language = language;
        LanguageManager::getInstance().refresh();
    }

    support::Sandbox sandbox;
};

TEST_F(LanguageTest, FollowsTheSessionsLanguage) {
    choose(LANGUAGE_NOT_SET);
    EXPECT_EQ(translated("Play"), "Play now");
    EXPECT_EQ(translatedPicture("title.png"), "e_title.png");

    choose(SIMPLIFIED_CHINESE);
    EXPECT_EQ(translated("Play"), "开始");
    EXPECT_EQ(translated("Bonus"), "");
    EXPECT_EQ(translatedPicture("title.png"), "s_title.png");
}

TEST_F(LanguageTest, KeepsItsTableWhenTheNextCannotBeRead) {
    choose(SIMPLIFIED_CHINESE);
    choose(TRADITIONAL_CHINESE);
    // Tried after a missing ct.json: one document is cut short, the other is a list. The table
    // from cn.json survives all three.
    for (const char* broken : {R"({"Play":"開)", "[]"}) {
        sandbox.writeAsset("ct.json", broken);
        choose(TRADITIONAL_CHINESE);
    }
    EXPECT_EQ(translated("Play"), "开始");
}

TEST_F(LanguageTest, TreatsValuesAsFormatsThatCannotDoHarm) {
    choose(ENGLISH);
    EXPECT_EQ(translated("Bonus"), "50% more");
    EXPECT_EQ(translated("Won"), "%s won %d");
    // The first pass turns %%s and %%d into %s and %d, which the arguments then fill; the %n
    // inside an argument stays plain text.
    EXPECT_EQ(translated("Won", "100%n", 5), "100%n won 5");
    EXPECT_EQ(translated("Careless"), "%s%n%d");
    EXPECT_EQ(LanguageManager::getInstance().getStringForKey("Careless", "Ann"), "Ann%n%d");
}

TEST_F(LanguageTest, ReportsKeysThatALoadedTableLacks) {
    // No table is loaded yet, so this miss is not among those reported below.
    EXPECT_EQ(translated("Play"), "");
    choose(ENGLISH);
    for (const char* key : {"play", "Play ", "Number"}) EXPECT_EQ(translated(key), "");
    EXPECT_THAT(engine::missingAssets(),
                testing::UnorderedElementsAre("text play", "text Play ", "text Number"));
}

}  // namespace
}  // namespace sanvoria
