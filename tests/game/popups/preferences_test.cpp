/*
 * Taps through the language, rules, settings and age popups and compares what they draw with the
 * settings they leave behind. The popups differ in when they save: the language and rules popups
 * store at the press, while the settings popup redraws at once but stores the languages at its
 * back button. Sound and music switch at the press, and the age popup keeps its choice to itself.
 */
#include <gtest/gtest.h>

#include "engine/audio/simple_audio.h"
#include "engine/nodes/color_layer.h"
#include "game/core/settings_manager.h"
#include "game/core/translation.h"
#include "game/popups/age_screen_popup.h"
#include "game/popups/language_popup.h"
#include "game/popups/rules_popup.h"
#include "game/popups/settings_sprite.h"
#include "support/game_driver.h"
#include "support/stored_state.h"

namespace sanvoria {
namespace {

using enum Settings::Language;
using enum Settings::VoiceOver;

class Preferences : public testing::Test {
protected:
    support::GameDriver game;
    Settings& settings = support::loadStoredState().settings;
    // Both settings members are references, so an expectation reads the value as it stands after
    // the latest tap, not a copy from the start.
    const Settings& stored = SettingsManager::getInstance();
};

TEST_F(Preferences, TheLanguageIsSavedWithItsVoiceFromTheStartAndAtEveryPress) {
    // No tap comes before the first checks: opening this popup is enough to store English with its
    // voice, whereas the settings popup below leaves LANGUAGE_NOT_SET until back is pressed.
    game.popUp<LanguagePopup>();
    EXPECT_EQ(stored.language, ENGLISH);
    EXPECT_EQ(stored.voice_over, ENGLISH_VOICE_OVER);
    EXPECT_TRUE(game.sees("e_english_on.png"));
    EXPECT_EQ(translated("Synchronizing..."), "Synchronizing...");

    game.tap("s_simplified_chinese_off.png");
    EXPECT_EQ(stored.voice_over, MANDARIN);
    game.tap("c_traditional_chinese_off.png");
    EXPECT_EQ(stored.language, TRADITIONAL_CHINESE);
    EXPECT_EQ(stored.voice_over, CANTONESE);
    EXPECT_NE(translated("Synchronizing..."), "Synchronizing...");
    for (const char* picture : {"c_settings_title.png", "c_language_title.png",
                                "c_traditional_chinese_on.png", "e_english_off.png"}) {
        EXPECT_TRUE(game.sees(picture)) << picture;
    }
    EXPECT_TRUE(game.reportedButtons.empty());
}

TEST_F(Preferences, TheStraightRankingIsSavedAtEveryPress) {
    game.passGate();
    game.popUp<RulesPopup>();
    game.tap("e_a2345_lesser_button_off.png");
    EXPECT_FALSE(stored.a2345_greater);
    game.tap("e_a2345_greater_button_off.png");
    EXPECT_TRUE(stored.a2345_greater);
    game.tap("back");
    EXPECT_EQ(game.reportedButtons.size(), 1U);
}

TEST_F(Preferences, SettingsRedrawAtOnceButAreSavedByTheBackButton) {
    game.popUp<SettingsSprite>();
    // The same picture marks English in the language row and in the voice row, hence two. After
    // the tap on Chinese the voice is still English, now drawn with the s_ pictures.
    EXPECT_EQ(game.pictures("e_english_on.png").size(), 2U);
    game.tap("s_simplified_chinese_off.png");
    EXPECT_TRUE(game.sees("s_voice_over_title.png"));
    EXPECT_TRUE(game.sees("s_english_on.png"));
    game.tap("s_cantonese_off.png");
    EXPECT_EQ(stored.language, LANGUAGE_NOT_SET);

    game.tap("back");
    EXPECT_EQ(stored.language, SIMPLIFIED_CHINESE);
    EXPECT_EQ(stored.voice_over, CANTONESE);
    EXPECT_FALSE(translated("Synchronizing...").empty());
    EXPECT_EQ(game.reportedButtons.size(), 1U);
}

TEST_F(Preferences, SoundAndMusicFollowTheirButtonsAtOnce) {
    game.popUp<SettingsSprite>();
    // The buttons are looked up once and tapped later, so they must outlive the redraws. Index 0
    // belongs to the sound effects and index 1 to the music.
    const auto offButtons = game.pictures("off_off.png");
    const auto onButtons = game.pictures("on_on.png");
    const auto& audio = engine::SimpleAudio::getInstance();

    game.tap(*offButtons.at(0));
    game.tap(*onButtons.at(1));
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    game.tap(*offButtons.at(1));
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_FALSE(settings.background_music_on);
    // The first tap came while effects were still on and so clicked. The two music taps and this
    // one come while they are off, which leaves one effect in the record.
    game.tap(*onButtons.at(0));
    EXPECT_TRUE(settings.sound_effect_on);
    EXPECT_EQ(game.playedEffects().size(), 1U) << "only the press that switches the effects off clicks";
}

TEST_F(Preferences, TheAgeScreenHoldsTheYearTouchedLast) {
    game.passGate();
    EXPECT_EQ(game.popUp<AgeScreenPopup>().selectedYear, 1990);

    // Without a year of birth the popup starts 19 years back: in 2025 it selects 2006, and 2007 is
    // not on show.
    settings.year_of_birth = 0;
    const int thisYear = Utils::getCurrentYear();
    const auto& popup = game.popUp<AgeScreenPopup>();
    EXPECT_EQ(popup.selectedYear, thisYear - 19);
    EXPECT_FALSE(game.seesText(std::to_string(thisYear - 18)));

    // Two years are tapped but just one more colour layer may appear, so the mark moves with the
    // selection and does not pile up.
    const auto unmarked = game.all<engine::ColorLayer>().size();
    game.tapText(std::to_string(thisYear - 20));
    game.tapText(std::to_string(thisYear - 22));
    EXPECT_EQ(popup.selectedYear, thisYear - 22);
    EXPECT_EQ(game.all<engine::ColorLayer>().size(), unmarked + 1);

    // An offset far beyond the list has to stop at its last row, which is 1926 in 2025.
    game.find<engine::TableView>()->setContentOffset(1e6);
    EXPECT_TRUE(game.seesText(std::to_string(thisYear - 99)));
    EXPECT_FALSE(game.seesText(std::to_string(thisYear - 100)));
    EXPECT_EQ(settings.year_of_birth, 0);
}

}  // namespace
}  // namespace sanvoria
