/*
 * Brings the game up on the test stage: routes are bound on construction, state is prepared by
 * passGate(), and launch() starts the game and takes one step.
 */
#include "support/game_driver.h"

#include "engine/storage/file_system.h"
#include "game/app/application_delegate.h"
#include "game/app/screen_map.h"
#include "game/core/language_manager.h"
#include "game/core/player_manager.h"
#include "game/core/session.h"
#include "game/core/settings_manager.h"
#include "game/core/utils.h"

namespace support {

using namespace sanvoria;

GameDriver::GameDriver(engine::Size screen) : Stage(screen) {
    bindRoutes();
}

void GameDriver::passGate(Language language) {
    engine::FileSystem::createDirectory(Utils::imagePath());
    PlayerManager::getInstance().load();
    SettingsManager::getInstance().load();
    Session& session = Session::getInstance();
    session.load();
    session.settings.language = language;
    // The cast relies on both enumerations numbering their languages alike.
    session.settings.voice_over = static_cast<Settings::VoiceOver>(language);
    session.settings.year_of_birth = 1990;
    session.settings.rule_viewed = true;
    session.settings.has_popped_announcement = true;
    session.save();
    // Comes after the language has been set and saved in the session.
    LanguageManager::getInstance().refresh();
}

void GameDriver::launch() {
    initializeGame().launch();
    step();
}

void GameDriver::relaunch() {
    restart();
    // The platform is bound again after the restart and before the launch, so that the new run
    // finds it in place.
    platform_.bind();
    launch();
}

Screen& GameDriver::showBackdrop() {
    struct Backdrop : Screen {
        Backdrop() {
            addPicture("main_background.png", {.at = kWindowCentre});
            addDimLayer();
        }
    };
    return show<Backdrop>();
}

}  // namespace support
