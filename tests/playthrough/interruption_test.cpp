// The game or the services die at a random moment of a deal. SANVORIA_KILLS says how often.

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "engine/storage/stored_settings.h"
#include "game/core/session.h"
#include "game/table_screen/game_scene.h"
#include "support/effort.h"
#include "support/online_game.h"
#include "support/table_player.h"

namespace sanvoria {
namespace {

using State = ChinesePokerGame::State;
using testing::AnyOf;

const unsigned kKills = support::numberFromEnvironment("SANVORIA_KILLS", 12);
constexpr double kFrame = 0.1;
/// From sitting down to settling.
constexpr unsigned kFramesOfADeal = 430;

/// Every deal below is this one: the user, in the second seat, wins eleven points on the least bet.
constexpr std::int64_t kWin = 11 * 50;
void stackTheDeal(support::LocalServices& services) {
    services.dealer().stack({poker::CardList{1, 7, 11, 41, 29, 43, 31, 45, 14, 16, 18, 20, 21},
                             {9, 22, 35, 10, 23, 36, 49, 27, 12, 25, 38, 51, 2}});
}

void sitAndPlay(support::Stage& stage) {
    support::TablePlayer player(stage);
    player.sit(1);
    player.playDeal();
    stage.run(5);
}

/// What outlives a killed process, in memory that it shares with the test.
struct Ledger {
    int userId = 0;
    std::int64_t balance = 3000;
    bool mayHaveWon = false;
    bool mustHaveWon = false;
};

/// One run of the game with its services inside, as on the desktop. It ends by SIGKILL, or by a failure.
[[noreturn]] void liveUntilKilled(support::GameDriver& game, Ledger& ledger, unsigned lastFrame) {
    support::LocalServices services(game.path() + "service/");
    game.beforeFrame = [&] { services.step(); };
    if (ledger.userId == 0) game.passGate();
    game.launch();
    if (ledger.userId == 0) game.tap("guest_log_in");
    game.waitFor("single_game");

    const Player& user = Session::getInstance().player;
    const std::int64_t gain = user.balance - ledger.balance;
    EXPECT_THAT(ledger.userId, AnyOf(0, user.player_id));
    EXPECT_THAT(gain, AnyOf(ledger.mustHaveWon ? kWin : 0, ledger.mayHaveWon ? kWin : 0));
    EXPECT_EQ(user.balance, services.balanceOf(user.player_id));
    if (testing::Test::HasFailure()) _exit(1);

    support::TablePlayer(game).goToTable();
    engine::StoredSettings::getInstance().flush();  // Simulated time gives the disk none.
    ledger = {user.player_id, user.balance};
    stackTheDeal(services);
    game.afterFrame = [&, frame = 0U](double) mutable {
        const State state = support::TablePlayer::table().state;
        ledger.mayHaveWon |= state >= State::SET_UP_CARD;
        ledger.mustHaveWon |= state >= State::CLOSE_BANKER;
        // From another thread, so that it strikes in the middle of whatever comes next.
        if (frame++ == lastFrame) std::thread([] { kill(getpid(), SIGKILL); }).detach();
        // On a busy machine that thread may be so late that the game would play further deals.
        if (frame > lastFrame + 10) pause();
    };
    sitAndPlay(game);
    while (true) game.step();
}

TEST(Interruption, AfterAKillTheAccountLogsInWithExactlyTheChipsItHasWon) {
    support::GameDriver game;
    game.frameSeconds = kFrame;
    auto& ledger = *new (
        mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Ledger;
    std::mt19937 random(7);
    for (unsigned life = 0; life <= kKills; ++life) {
        game.clock().advance(600);
        const unsigned lastFrame = random() % kFramesOfADeal;
        const pid_t child = fork();
        if (child == 0) {
            [&]() noexcept { liveUntilKilled(game, ledger, lastFrame); }();
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "life " << life;
    }
    EXPECT_GT(ledger.balance, 3000) << "no deal was ever scored";
}

TEST(Interruption, WhenEitherSideRestartsThePlayerFindsHisSeatAndPlaysOn) {
    struct Interrupted {};
    std::mt19937 random(11);
    for (unsigned round = 0; round < kKills; ++round) {
        SCOPED_TRACE(round);
        support::OnlineGame game;
        support::TablePlayer player(game);
        game.frameSeconds = kFrame;
        game.startAtMainMenu();
        player.goToTable();
        stackTheDeal(game.services());
        game.afterFrame = [frames = 1 + random() % kFramesOfADeal](double) mutable {
            if (--frames == 0) throw Interrupted();
        };
        try {
            sitAndPlay(game);
        } catch (Interrupted) {
        }
        game.afterFrame = nullptr;

        const int table = player.table().id;
        if (round % 2 == 1) {
            game.services().restart();
        } else {
            game.relaunch();
            player.goToTable();
        }
        EXPECT_EQ(player.table().id, table);
        EXPECT_TRUE(player.client().userIsOnTable());
        EXPECT_THAT(game.serviceBalance(), AnyOf(3000, 3000 + kWin));
        player.waitFor(State::WAIT_BET);
        player.playDeal();
        EXPECT_EQ(player.seat().balance, game.serviceBalance());
    }
}

}  // namespace
}  // namespace sanvoria
