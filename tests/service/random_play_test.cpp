/*
 * Lets six simulated players take 2,000 random steps at two tables and reads both tables back
 * after each step, to show that chips are neither made nor lost. The generator has its default
 * seed, so its numbers are the same in each run. Scored deals are gathered on the way, so that the
 * test also fails if play hardly ever gets as far as a result.
 */
#include <deque>
#include <random>
#include <set>

#include "service/fixture.h"

namespace service {
namespace {

/// Six people who come, go, play and spend at random, at two tables.
class RandomPlay : public ServiceTest {
protected:
    RandomPlay() {
        for (int i = 0; i < 6; ++i) players.emplace_back(services).watch(tables[0]);
    }

    void doSomething(RemotePlayer& player) {
        const auto someChips = [&] { return static_cast<Chips>(1000 + random() % 2001); };
        // Values 0 to 10 disturb the play or move the clock; the other 21 of the 32 take a turn,
        // so that deals still get finished.
        switch (random() % 32) {
            case 0: player.quit(); break;
            case 1: player.post("users", support::signUpBody("Spender", someChips())); break;
            case 2: player.act("adjust-balance", JsonObject().add("balance", someChips())); break;
            case 3:
            case 4: player.bet(1000); break;
            case 5:
            case 6: player.arrange(player.cards()); break;
            case 7:
            case 8: player.sit(tables[random() % 2], static_cast<int>(random() % kSeatCount)); break;
            case 9:
            case 10: pass(static_cast<double>(random() % 20)); break;
            default: player.takeTurn();
        }
    }

    void check(TableId id) {
        observer.watch(id);
        const Answer table = observer.table();
        ASSERT_EQ(table.status, 200);
        const bool isScored = static_cast<Phase>(table["state"].asInt()) == Phase::CLOSE_BANKER;
        std::set<UserId> people;
        Chips sum = 0;
        for (const base::Json seat : table["chinese_poker_player_sessions"].elements()) {
            const UserId user = seat["user_id"].asInt();
            const Chips chips = seat["balance"].asInt64();
            sum += seat["amount_won"].asInt64();
            ASSERT_GE(chips + seat["amount_won"].asInt64(), 0);
            // Robots may fill several seats, so the rules for people leave them out.
            if (user <= kRobotId) continue;
            ASSERT_TRUE(people.insert(user).second) << "one person on two seats";
            // Once scored, the accounts have changed while the seats still show their chips from
            // before, so a loser's seat may exceed his balance.
            if (isScored) continue;
            ASSERT_LE(chips, observer.post("users/" + std::to_string(user))["balance"].asInt64());
        }
        ASSERT_EQ(sum, 0);
        // A result stays up over many steps; its time stamp makes it count once.
        if (isScored) scoredDeals.emplace(id, table["updated_at"].asString());
    }

    std::mt19937 random;
    RemotePlayer observer{services};
    // Members are initialised in order of declaration, so observer must stand above this.
    const TableId tables[2] = {observer.findTable(0), observer.findTable(1)};
    std::deque<RemotePlayer> players;
    std::set<std::pair<TableId, std::string>> scoredDeals;
};

TEST_F(RandomPlay, KeepsTheBooksStraight) {
    for (int step = 0; step < 2000 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        doSomething(players[random() % players.size()]);
        for (const TableId id : tables) check(id);
    }
    EXPECT_GT(scoredDeals.size(), 20u);
}

}  // namespace
}  // namespace service
