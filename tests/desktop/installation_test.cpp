// The desktop game as it really runs: its services on their threads, behind HTTPS.

#include "desktop/installation.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "engine/events/main_thread.h"
#include "engine/net/http_client.h"
#include "game/core/translation.h"
#include "game/table_screen/widgets/set_up_card_sprite.h"
#include "support/game_driver.h"
#include "support/program.h"
#include "support/table_player.h"

namespace desktop {
namespace {

// Plays the game in this process while the services answer from their own threads. A test that
// plays must create its Installation before `playAsGuest`, since the log-in already needs a
// service. The Installation is local to the test and so ends before the game does.
class Installed : public testing::Test {
protected:
    Installed() {
        engine::HttpClient::getInstance().setTransport(nullptr);
        // The simulated seconds must not run away from the other threads.
        game.beforeFrame = [] { engine::MainThread::getInstance().waitForTask(0.003); };
    }

    void playAsGuest() {
        game.passGate();
        game.launch();
        game.tap("guest_log_in");
    }

    support::GameDriver game;
};

TEST_F(Installed, AGuestIsDealtHisCardsByTheGamesOwnServices) {
    const Installation installation({.dataFolder = game.path()});
    playAsGuest();
    support::TablePlayer player(game);
    player.goToTable();
    player.sit(1);
    player.bet();
    EXPECT_EQ(game.waitFor<sanvoria::SetUpCardSprite>().cards.size(), 13U);
}

TEST_F(Installed, AServiceThatIsNotTrustedIsANetworkProblem) {
    // A real server answers at this address, so the message comes from the missing trust and not
    // from a connection that nobody takes up.
    const service::Server stranger({.dataFolder = game.path() + "stranger"});
    const Installation installation({.dataFolder = game.path(), .service = stranger.address()});
    playAsGuest();
    game.waitForText(sanvoria::translated("Network problem message"));
}

TEST_F(Installed, TheProgramLogsAReturningPlayerInAndEndsCleanly) {
    {
        // The block ends this installation before the program starts on the same folder, because a
        // folder serves one game at a time, as the second program shows below. The wait lets the
        // log-in finish, so that there is a player to return.
        const Installation installation({.dataFolder = game.path()});
        playAsGuest();
        game.waitFor("single_game");
    }
    // The program inherits these variables, so they must be set before it starts. The dummy
    // drivers let SDL run without a display or a sound card.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    support::Program program("sanvoria", {"--data-dir", game.path(), "--verbose"});
    EXPECT_EQ(program.awaitLine("screen: "), "screen: start");
    // The menu follows the start at once, with no screen for logging in between them.
    EXPECT_EQ(program.awaitLine("screen: "), "screen: main menu");

    support::Program second("sanvoria", {"--data-dir", game.path()});
    EXPECT_NE(second.awaitLine("another game"), "");
    // A status of 0 means that the program caught the signal and left in the normal way; the
    // signal's default action would have killed it.
    EXPECT_EQ(program.stop(SIGTERM), 0);
}

TEST_F(Installed, AStoredFileWithoutEndIsSetAsideAndTheProgramStillStartsAndEnds) {
    // /dev/zero delivers bytes without end, so a program that read the file to its end would never
    // get past this point.
    std::filesystem::create_symlink("/dev/zero", game.path() + "stored-settings.json");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    support::Program program("sanvoria", {"--data-dir", game.path(), "--verbose"});
    EXPECT_NE(program.awaitLine("stored-settings.json.unreadable"), "");
    EXPECT_NE(program.awaitLine("screen: "), "") << "a screen after the file was set aside";
    EXPECT_EQ(program.stop(SIGTERM), 0);
    // The link itself was renamed, not a copy of what it points to.
    EXPECT_TRUE(std::filesystem::is_symlink(game.path() + "stored-settings.json.unreadable"));
}

}  // namespace
}  // namespace desktop
