/*
 * Runs the language scene as a gate that asks for whatever is missing, a year of birth or a
 * voice-over choice, and then leads to the start route. The fixture replaces that route with a
 * note in the arrivals, so passing the gate shows as "start".
 */
#include "game/frontend/language_scene.h"

#include "game/core/settings_manager.h"
#include "game/core/translation.h"
#include "game/popups/language_popup.h"
#include "passage_test.h"

namespace sanvoria {
namespace {

class Gate : public PassageTest {
protected:
    Gate() {
        game.passGate();
        Routes::getInstance().toStart = [this] { arrivals.emplace_back("start"); };
    }
};

TEST_F(Gate, TheAgeDecidesWhoPassesAndAsWhichAudience) {
    // Both sides of each limit: 11 is refused, 12 and 17 pass with audience 0, and 18 passes with
    // audience 1.
    const std::pair<int, Names> cases[] = {
        {11, {}}, {12, {"setAudience(0)"}}, {17, {"setAudience(0)"}}, {18, {"setAudience(1)"}}};
    for (const auto& [age, audience] : cases) {
        SCOPED_TRACE(age);
        // A year of 0 counts as not given, so the scene asks again in each round.
        session().settings.year_of_birth = 0;
        session().save();
        game.platform().calls.clear();
        arrivals.clear();

        // The extra year makes the age certain whatever the birthday: for age 12 in 2030 the year
        // is 2017, and someone born then is 12 or 13 all year.
        const int year = Utils::getCurrentYear() - age - 1;
        game.show<LanguageScene>();
        game.waitFor<AgeScreenPopup>().selectedYear = year;
        game.tap("next");
        game.run(1);

        const bool passes = !audience.empty();
        EXPECT_EQ(game.platform().callsOf("setAudience"), audience);
        // A refused year is not kept, so the stored value is still 0.
        EXPECT_EQ(SettingsManager::getInstance().year_of_birth, passes ? year : 0);
        EXPECT_EQ(arrivals, passes ? Names{"start"} : Names{});
        EXPECT_EQ(game.seesText(translated("Not allow to play")), !passes);
        EXPECT_FALSE(game.sees("back"));
    }
}

TEST_F(Gate, AMissingVoiceOverIsAskedForButAStoredYearIsNot) {
    session().settings.voice_over = Settings::VoiceOver::VOICE_OVER_NOT_SET;
    game.show<LanguageScene>();
    EXPECT_TRUE(game.find<LanguagePopup>());
    game.tap("next");
    EXPECT_EQ(arrivals, Names{"start"});
    EXPECT_FALSE(game.find<AgeScreenPopup>());
}

}  // namespace
}  // namespace sanvoria
