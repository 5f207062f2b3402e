/*
 * Times two things the table client does: one run() of a frame in which nothing happens, and one
 * parseGame() of a full table's document. Both benchmarks construct a Sandbox, then call
 * enterFullTable, which fills the player, session and poker singletons that the timed calls work
 * on. The idle frame also reports its allocations, while parsing is timed once for a watcher and
 * once for a seated user.
 */
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "game/core/player_manager.h"
#include "game/core/session.h"
#include "game/table_client/chinese_poker_manager.h"
#include "support/sandbox.h"
#include "support/table_document.h"

namespace sanvoria {
namespace {

// Seats take consecutive ids from here, so user 200 sits in the first seat and 199 can only watch.
constexpr int kFirstUser = 200;

/// The client at a full table in the betting phase. Returns the table's document.
std::string enterFullTable(int userID) {
    PlayerManager::getInstance().load();
    Session::getInstance().player.player_id = userID;

    ChinesePokerGame table;
    table.id = ChinesePokerManager::getInstance().requestedGameID;
    table.state = ChinesePokerGame::State::WAIT_BET;
    table.updated_at = table.state_changed_at = static_cast<std::int64_t>(base::now());
    for (int id = kFirstUser; auto& seat : table.chinese_poker_player_sessions) {
        seat = support::takenSeat(id++);
        seat.scores = {1, -1, 1};
        seat.hands.resize(3);
        seat.user.picture_url = "https://pictures.example/avatars/1234567890.png";
    }
    const std::string document = support::tableDocument(table);
    ChinesePokerManager::getInstance().parseGame(document);
    return document;
}

/// A frame in which the user is still thinking about his bet.
void TableClientIdleFrame(benchmark::State& state) {
    support::Sandbox sandbox;
    enterFullTable(kFirstUser);
    auto& client = ChinesePokerManager::getInstance();
    // The clock advances after this, so the measured frames find a state that was first seen 10
    // earlier.
    client.stateSeenTime = base::now();
    sandbox.clock().advance(10);

    // Counting starts after the setup and covers the loop alone. The counter is the sum over all
    // iterations, not a mean.
    const std::int64_t before = support::allocationCount();
    for (auto _ : state) client.run();
    const std::int64_t allocations = support::allocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(TableClientIdleFrame);

/// A seated user's account is saved with every document; a watcher's is not.
void TableClientParseGame(benchmark::State& state, int userID) {
    const support::Sandbox sandbox;
    const std::string document = enterFullTable(userID);
    auto& client = ChinesePokerManager::getInstance();
    for (auto _ : state) {
        // Every pass parses the same document with the same time in it, so the held game's time is
        // put back before the document's.
        client.game.updated_at = 0;
        if (!client.parseGame(document)) state.SkipWithError("the document was rejected");
    }
}
BENCHMARK_CAPTURE(TableClientParseGame, watching, kFirstUser - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TableClientParseGame, seated, kFirstUser)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sanvoria
