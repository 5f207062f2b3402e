/*
 * Walks the screens a player meets before any table, from the start picture through log-in, the
 * language and age gate, and synchronizing, then the settings, rules and farewell screens. A test
 * brings a screen up, waits or taps until it reaches the wanted state, and hands it to shoot.
 */
#include "game/core/session.h"
#include "game/core/utils.h"
#include "game/frontend/language_scene.h"
#include "game/frontend/log_in_scene.h"
#include "game/frontend/start_scene.h"
#include "game/frontend/sync_scene.h"
#include "game/frontend/thank_you_scene.h"
#include "game/popups/rules_popup.h"
#include "game/popups/settings_sprite.h"
#include "tour/tour.h"

namespace tour {

using namespace sanvoria;

TEST_P(Tour, StartUpAndLogIn) {
    game.show<StartScene>();
    shoot("start");
    game.waitFor<LogInScene>();
    shoot("log_in");
}

TEST_P(Tour, StartUpGate) {
    // The fixture's constructor has already passed the gate, so the two answers are cleared again
    // to make it appear.
    Settings& settings = Session::getInstance().settings;
    settings.voice_over = Settings::VoiceOver::VOICE_OVER_NOT_SET;
    settings.year_of_birth = 0;
    game.show<LanguageScene>();
    shoot("gate_language");
    game.tap("next");
    game.tapText(std::to_string(Utils::getCurrentYear() - 21));
    shoot("gate_age");
    // The year is set directly, without a tap, to the current one. That makes the player zero
    // years old and leads to the refusal.
    game.find<AgeScreenPopup>()->selectedYear = Utils::getCurrentYear();
    game.tap("next");
    shoot("gate_too_young");
}

TEST_P(Tour, Synchronizing) {
    game.logIn();
    // The failing answer is held back so that the first picture shows synchronizing under way,
    // before the popup covers it.
    game.services().befall("get-id", {.answer = support::reply("", 503), .delay = 1});
    game.show<SyncScene>(SyncInfo::findTable(0));
    shoot("sync");
    game.waitFor<PopupSprite>();
    shoot("sync_no_tables");
}

TEST_P(Tour, SynchronizingToAClosedTable) {
    game.logIn();
    game.show<SyncScene>(SyncInfo::enterGame(404));
    game.waitFor<PopupSprite>();
    shoot("sync_table_closed");
}

TEST_P(Tour, Preferences) {
    game.popUp<SettingsSprite>();
    shoot("settings");
    game.popUp<RulesPopup>();
    shoot("rules");
}

TEST_P(Tour, Farewell) {
    game.show<ThankYouScene>();
    shoot("farewell");
}

}  // namespace tour
