/*
 * Checks the order of the requests by which the sync scene finds, enters and leaves a table, and
 * where it leads when one of them fails. Every test starts logged in and describes a passage by a
 * SyncInfo. Passages in one test share the table held by the ChinesePokerManager, so an earlier
 * one decides whether the next has something to quit.
 */
#include "game/frontend/sync_scene.h"

#include <algorithm>

#include "game/core/translation.h"
#include "game/table_client/chinese_poker_manager.h"
#include "passage_test.h"

namespace sanvoria {
namespace {

class Sync : public PassageTest {
protected:
    Sync() { game.logIn(); }

    // The id is 0 while no table is held.
    static int tableId() { return ChinesePokerManager::getInstance().game.id; }

    // Forgets earlier requests and arrivals, so that each passage is judged by its own. It returns
    // at once; pass() also waits for the arrival.
    SyncScene& begin(const SyncInfo& info) {
        takeRequests();
        arrivals.clear();
        return game.show<SyncScene>(info);
    }

    void pass(const SyncInfo& info) {
        begin(info);
        waitForArrival();
    }
};

TEST_F(Sync, FindsATableAndOpensItHalfASecondAfterEntering) {
    const auto& scene = begin(SyncInfo::findTable(0));
    // All steps are done by 0.4 s, yet the table must not open before the half second is over. At
    // 0.7 s it has opened.
    game.run(0.4);
    EXPECT_EQ(scene.percent(), 100);
    EXPECT_EQ(arrivals, Names{});
    game.run(0.3);
    EXPECT_EQ(arrivals, Names{"table"});
    EXPECT_EQ(takeRequests(), (Names{"get-id", "enter", "me", "get-time", "friends"}));
    EXPECT_EQ(game.platform().callsOf("hideBanner").size(), 2U);
}

TEST_F(Sync, QuitsTheHeldTableBeforeEnteringItAgainOrTheNext) {
    pass(SyncInfo::findTable(0));
    const int first = tableId();

    pass(SyncInfo::enterGame(first));
    EXPECT_EQ(takeRequests(), (Names{"quit", "enter", "me", "get-time", "friends"}));
    EXPECT_EQ(tableId(), first);

    // The second argument names the table just left, and the search must come back with a
    // different one.
    pass(SyncInfo::findTable(0, first));
    EXPECT_EQ(takeRequests(), (Names{"quit", "get-id", "enter", "me", "get-time", "friends"}));
    EXPECT_NE(tableId(), first);
}

TEST_F(Sync, TheWayBackLeadsThroughTheAdBreak) {
    pass(SyncInfo::findTable(0));
    begin(SyncInfo::leaveTable());
    game.tap("next");
    game.run(1);
    EXPECT_EQ(takeRequests(), (Names{"quit", "me", "requests"}));
    EXPECT_EQ(tableId(), 0);
    EXPECT_EQ(arrivals, Names{"menu"});

    // With this ad loaded, the way back offers a reward, and the arrival then reads "menu 1" where
    // it was plain "menu" before.
    game.platform().loadedAds.insert(BannerType::MenuVideo);
    begin(SyncInfo::leaveTable());
    game.tap("rewarded_video");
    game.tap("big_rewarded_video");
    game.run(1);
    EXPECT_EQ(arrivals, Names{"menu 1"});
}

TEST_F(Sync, HavingNoTableToOfferIsNotAskedAgain) {
    // A 503 here means that no table is free, so one request is enough and the message differs
    // from that of a network problem.
    game.services().befall("get-id", {.answer = support::reply("", 503)});
    begin(SyncInfo::findTable(0));
    game.waitForText(translated("No available tables message"));
    game.tap("back");
    waitForArrival();
    EXPECT_EQ(arrivals, Names{"menu"});
    EXPECT_EQ(takeRequests(), Names{"get-id"});
}

TEST_F(Sync, ATableThatTheServiceNoLongerKnowsIsSaidToBeClosedOnceAndTheTablesAreShown) {
    pass(SyncInfo::findTable(0));
    const int held = tableId();
    // The service has never given out this id, so it answers the entry with a 404, as for a table that went.
    begin(SyncInfo::enterGame(held + 1000));
    game.waitForText(translated("Table closed message"));
    EXPECT_FALSE(game.seesText(translated("Network problem message")));
    EXPECT_EQ(takeRequests(), (Names{"quit", "enter"})) << "a 404 is not asked again";
    EXPECT_EQ(tableId(), 0);
    game.tap("back");
    waitForArrival();
    EXPECT_EQ(arrivals, Names{"table choice"});
}

TEST_F(Sync, ThreeFailuresOfAnyStepEndInTheMenu) {
    const std::pair<std::string, float> steps[] = {{"get-id", 10},   {"enter", 25},   {"me", 50},
                                                   {"get-time", 60}, {"friends", 70}, {"quit", 10},
                                                   {"requests", 80}};
    // The order of the rows counts. "quit" is only sent when a table is held, and it is the rows
    // before it, which fail after entering, that leave one.
    for (const auto& [path, percent] : steps) {
        SCOPED_TRACE(path);
        fail(path, 3);
        const auto& scene = begin(path == "requests" ? SyncInfo::leaveTable() : SyncInfo::findTable(0));
        game.waitForText(translated("Network problem message"));
        EXPECT_EQ(scene.percent(), percent);
        game.tap("back");
        waitForArrival();
        EXPECT_EQ(arrivals, Names{"menu"});
        const Names requests = takeRequests();
        EXPECT_EQ(std::ranges::count(requests, path), 3);
        // Nothing may be asked after the step that failed.
        EXPECT_EQ(requests.back(), path);
    }
}

}  // namespace
}  // namespace sanvoria
