// The pictures' sources and the voice-overs write out the game's table of languages: the prefix of every
// picture and voice, the file of texts and the units of money. Nothing else ties them together, so this test
// does.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "asset_baker/files.h"
#include "asset_baker/pictures/sources.h"
#include "game/core/languages.h"

namespace asset_baker {
namespace {

using sanvoria::kLanguages;

TEST(LanguageList, IsTheGamesTableOfLanguages) {
    const PictureSources sources(SOURCE_ASSETS "pictures/");
    const std::vector<Values>& languages = sources.list("languages");
    ASSERT_EQ(languages.size(), kLanguages.size());
    for (std::size_t index = 0; index < kLanguages.size(); ++index) {
        const Values& row = languages[index];
        const sanvoria::OfferedLanguage& language = kLanguages[index];
        const std::string prefix(language.prefix);
        EXPECT_EQ(row.text("language") + '_', prefix);
        EXPECT_EQ(row.text("texts"), language.file) << prefix;
        EXPECT_EQ(row.text("writing"), language.money.chinese() ? "chinese" : "latin") << prefix;
        if (language.money.chinese()) {
            EXPECT_EQ(row.text("wan"), language.money.tenThousand) << prefix;
            EXPECT_EQ(row.text("yi"), language.money.hundredMillion) << prefix;
        }
    }
}

TEST(LanguageList, SpeaksEveryVoiceOfTheGame) {
    const base::JsonDocument voiceOvers = readJson(SOURCE_ASSETS "sounds/voice_overs.json");
    std::vector<std::string> speakers;
    for (const auto& [prefix, speaker] : voiceOvers.root()["speakers"].members())
        speakers.push_back(std::string(prefix) + '_');
    std::vector<std::string> prefixes;
    for (const sanvoria::OfferedLanguage& language : kLanguages) prefixes.emplace_back(language.prefix);
    EXPECT_THAT(speakers, testing::UnorderedElementsAreArray(prefixes));
}

}  // namespace
}  // namespace asset_baker
