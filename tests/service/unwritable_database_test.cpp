#include <functional>
#include <optional>
#include <tuple>

#include "rules/house_rules.h"
#include "service/fixture.h"
#include "service/storage/schema.h"
#include "support/refusing_disk.h"

namespace service {
namespace {

using support::DiskTrouble;
using Ending = support::LocalServices::Ending;

/// What keeps the database from taking a write.
enum class Obstacle { FullDisk, BrokenDisk, LockHeldElsewhere };

class UnwritableDatabase;

struct Case {
    const char* name;
    Phase phase;  ///< Where the deal stands when the trouble comes.
    /// Tries a change while the trouble lasts, and gives the answer's status.
    std::function<int(UnwritableDatabase&)> act;
};

/// Ann and Bob play at a table with two robots; Cy has only signed up, and opened a table of his own.
class UnwritableDatabase : public testing::TestWithParam<std::tuple<Case, Obstacle>> {
public:
    void pass(double seconds) {
        sandbox.clock().advance(seconds);
        services.step();
    }

    void playUntil(Phase phase) {
        for (int second = 0; second < 200 && ann.phase() != phase; ++second) {
            for (RemotePlayer* player : {&ann, &bob}) {
                if (ann.phase() != phase) player->takeTurn();
            }
            if (ann.phase() != phase) pass(1);
        }
        ASSERT_EQ(ann.phase(), phase);
    }

    /// While the trouble lasts.
    int during(Obstacle obstacle, const std::function<int()>& act) {
        std::optional<Database> other;
        if (obstacle == Obstacle::LockHeldElsewhere) {
            other.emplace(openDatabase(services.dataFolder()));
            other->runScript("BEGIN IMMEDIATE; UPDATE table_numbering SET last_id = last_id");
        } else {
            disk.set(obstacle == Obstacle::FullDisk ? DiskTrouble::Full : DiskTrouble::Broken);
        }
        const int status = act();
        disk.set(DiskTrouble::None);
        if (other) other->runScript("ROLLBACK");
        return status;
    }

    support::RefusingDisk disk;  // Before the services, which open the database through it.
    support::Sandbox sandbox;
    support::LocalServices services;
    RemotePlayer ann{services, "Ann"};
    RemotePlayer bob{services, "Bob"};
    RemotePlayer cy{services, "Cy"};
    const TableId table = ann.findTable();
    const TableId spare = cy.findTable(1);
};

int tryToScore(UnwritableDatabase& test) {
    test.pass(poker::kArranging.servedSeconds());
    return test.ann.post("chinese-poker-games/get-game", JsonObject().add("game_id", test.table)).status;
}

const Case kCases[] = {
    {"OpenATable", Phase::WAIT_BET,
     [](UnwritableDatabase& test) { return test.cy.findTable(2) ? 200 : 503; }},
    {"Sit", Phase::WAIT_BET, [](UnwritableDatabase& test) { return test.cy.sit(test.table, 3); }},
    {"Bet", Phase::WAIT_BET, [](UnwritableDatabase& test) { return test.bob.bet(200); }},
    {"MoveToAnotherTable", Phase::WAIT_BET,
     [](UnwritableDatabase& test) {
         const int status = test.ann.sit(test.spare, 0);
         test.ann.watch(test.table);  // What follows is about her own table again.
         return status;
     }},
    {"HandInTheLastCards", Phase::SET_UP_CARD,
     [](UnwritableDatabase& test) {
         test.ann.takeTurn();
         return test.bob.arrange(test.bob.cards());
     }},
    {"ScoreInTheTick", Phase::SET_UP_CARD, tryToScore},
};

std::string nameOf(const testing::TestParamInfo<std::tuple<Case, Obstacle>>& info) {
    constexpr const char* kObstacles[] = {"FullDisk", "BrokenDisk", "Locked"};
    return std::string(std::get<0>(info.param).name) + kObstacles[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(, UnwritableDatabase,
                         testing::Combine(testing::ValuesIn(kCases),
                                          testing::Values(Obstacle::FullDisk, Obstacle::BrokenDisk,
                                                          Obstacle::LockHeldElsewhere)),
                         nameOf);

TEST_P(UnwritableDatabase, RefusesTheChangeAndKeepsInMemoryOnlyWhatTheDatabaseHas) {
    const auto& trial = std::get<0>(GetParam());
    const Obstacle obstacle = std::get<1>(GetParam());
    ASSERT_EQ(ann.sit(table, 1), 200);
    ASSERT_EQ(bob.sit(table, 2), 200);
    playUntil(Phase::CLOSE_BANKER);  // Bob joins at the next deal.
    playUntil(trial.phase);
    if (trial.phase == Phase::SET_UP_CARD) ann.takeTurn();  // Her cards are in; Bob's are not.
    const std::string before = essenceOf(ann.table());
    const Chips annHad = ann.balance(), bobHad = bob.balance();

    EXPECT_EQ(during(obstacle, [&] { return trial.act(*this); }), 503);

    // Nothing of the refused change is left, not even in memory.
    EXPECT_EQ(essenceOf(ann.table()), before);
    EXPECT_EQ(cy.watch(spare + 1), 404) << "no table was opened";
    EXPECT_EQ(ann.balance(), annHad);
    const std::string seen = essenceOf(ann.table());
    services.restart(Ending::Kill);
    EXPECT_EQ(essenceOf(ann.table()), seen) << "memory held what the database does";

    // Play resumes by itself, and the deal pays exactly what its record says.
    EXPECT_EQ(cy.findTable(2), spare + 1);
    playUntil(Phase::CLOSE_BANKER);
    const std::vector<std::int64_t> won =
        numbersOf(ann.table()["chinese_poker_player_sessions"], "amount_won");
    EXPECT_EQ(ann.balance(), annHad + won[1]);
    EXPECT_EQ(bob.balance(), bobHad + won[2]);
    services.restart(Ending::Kill);
    EXPECT_EQ(ann.balance(), annHad + won[1]);
    EXPECT_EQ(bob.balance(), bobHad + won[2]);
}

std::size_t countOf(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(UnwritableDatabase, TheLogSaysOnceAMinuteThatTheDatabaseCannotBeWrittenAndWhenItCanAgain) {
    ASSERT_EQ(ann.sit(table, 1), 200);
    testing::internal::CaptureStderr();
    const auto refused = [&](const std::function<int()>& act) {
        EXPECT_EQ(during(Obstacle::FullDisk, act), 503);
        pass(1);
    };
    for (int i = 0; i < 3; ++i) refused([&] { return cy.sit(table, 3); });
    EXPECT_EQ(cy.sit(table, 3), 200);
    refused([&] { return cy.quit(); });  // A disk that takes some writes and refuses others.
    EXPECT_EQ(cy.quit(), 200);
    pass(60);
    refused([&] { return cy.sit(table, 3); });
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countOf(log, "the database cannot be written"), 2) << log;
    EXPECT_EQ(countOf(log, "the database takes writes again"), 1) << log;
}

}  // namespace
}  // namespace service
