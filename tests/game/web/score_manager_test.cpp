/*
 * Feeds leaderboard and coupon answers to the score client and checks what it stores, how it ranks
 * an amount against the stored lists, and which results it announces. The fixture's refresh sends
 * a request and answers it at once, so the lists are filled when it returns. Ranks depend on those
 * lists and on their age, which the tests control through the sandbox's clock.
 */
#include "game/web/score_manager.h"

#include <gmock/gmock.h>

#include "base/diagnostics.h"
#include "support/event_log.h"
#include "support/sandbox.h"

namespace sanvoria {
namespace {

using testing::ElementsAre;

constexpr int kGameScores = ScoreManager::kGameScoreBoard;
constexpr int kBalances = ScoreManager::kBalanceBoard;
constexpr const char* kThreeToday =
    R"({"last_24_hours":[{"score":5000},{"score":3000},{"score":1000}],"last_7_days":[],"last_30_days":[]})";

class ScoreClient : public testing::Test {
protected:
    ScoreClient() { base::Diagnostics::setEnabled(false); }

    void refresh(int board, const std::string& answer, int status = 200) {
        scores.refresh(board, 0, "");
        sandbox.peer().answer("leaderboard", answer, status);
    }

    // Declared before `scores`, so the sandbox is set up by the time the singleton is first asked
    // for here.
    support::Sandbox sandbox;
    ScoreManager& scores = ScoreManager::getInstance();
};

TEST_F(ScoreClient, FillsTheListsOfTheBoardItAskedFor) {
    refresh(kBalances, R"({"last_7_days":[{"name":"Ann","score":5000000000,"avatar_index":4,"avatar_mode":1,
        "picture_url":"u","published_at":"2020-01-02 03:04:05","player_signature":"7_99"}],"last_30_days":[{}],
        "last_24_hours":[]})");
    // Board 5 is neither of the two known ones, so its three scores must end up in neither list.
    refresh(5, kThreeToday);

    // The time is 2020-01-02 03:04:05 read as UTC. The empty object in the answer becomes a score
    // with an empty name and zeros.
    Score ann("Ann", 5'000'000'000, 1'577'934'245, 4, Player::AvatarMode::FACEBOOK_AVATAR, "u");
    ann.player_signature = "7_99";
    EXPECT_EQ(scores.balances, (Leaderboard{{}, {ann}, {Score("", 0, 0, 0)}}));
    EXPECT_EQ(scores.gameScores, Leaderboard());
}

TEST_F(ScoreClient, RanksAnAmountAheadOfItsEquals) {
    refresh(kGameScores, kThreeToday);
    scores.gameScores.last7Days.assign(20, Score("", 3'000, 0, 0));

    // A rank is one more than the number of scores strictly above the amount: 3,000 has just 5,000
    // ahead of it today and ranks 2. Twenty scores ahead give 0, not 21, and an empty list gives
    // 1.
    EXPECT_THAT(scores.computeUserRank(kGameScores, 6'000), ElementsAre(1, 1, 1));
    EXPECT_THAT(scores.computeUserRank(kGameScores, 3'000), ElementsAre(2, 1, 1));
    EXPECT_THAT(scores.computeUserRank(kGameScores, 500), ElementsAre(4, 0, 1));
    // The balances were not refreshed themselves, yet they rank as 1 and not 0, because one
    // refresh time serves both boards.
    EXPECT_THAT(scores.computeUserRank(kBalances, 500), ElementsAre(1, 1, 1));
    EXPECT_THAT(scores.computeUserRank(5, 500), ElementsAre(1, 1, 1));
}

TEST_F(ScoreClient, RanksOnlyAgainstListsYoungerThanADay) {
    EXPECT_THAT(scores.computeUserRank(kGameScores, 500), ElementsAre(0, 0, 0));
    refresh(kGameScores, kThreeToday);
    // One second short of a day the lists still count; at 86,400 seconds they are too old and the
    // ranks fall back to 0, as before the first refresh.
    sandbox.clock().advance(86'399);
    EXPECT_THAT(scores.computeUserRank(kGameScores, 500), ElementsAre(4, 1, 1));
    sandbox.clock().advance(1);
    EXPECT_THAT(scores.computeUserRank(kGameScores, 500), ElementsAre(0, 0, 0));
}

TEST_F(ScoreClient, AFailedRefreshKeepsTheListsAndTheirAge) {
    refresh(kGameScores, kThreeToday);
    const double refreshed = base::now();
    sandbox.clock().advance(60);
    // Started after the good refresh, so it records the six failures alone.
    const support::EventLog log{ScoreManager::ON_SCORES_UPDATED};

    // Some of these carry a valid empty list for the last day. The three scores checked below
    // would be gone if an answer were applied before all of it had been validated.
    for (const char* answer :
         {"<html>", "[]", R"({"error":"maintenance"})", R"({"last_24_hours":[],"last_7_days":[]})",
          R"({"last_24_hours":[],"last_7_days":[],"last_30_days":{}})"}) {
        refresh(kGameScores, answer);
    }
    refresh(kGameScores, R"({"error":"Down"})", 500);
    EXPECT_THAT(log.results(ScoreManager::ON_SCORES_UPDATED), ElementsAre(0, 0, 0, 0, 0, 0));
    EXPECT_EQ(scores.gameScores.last24Hours.size(), 3u);
    EXPECT_EQ(scores.lastRefreshTime, refreshed);
    EXPECT_THAT(scores.computeUserRank(kGameScores, 500), ElementsAre(4, 1, 1));
}

TEST_F(ScoreClient, AcceptsOnlyACouponOfAWholeAmountOfAtLeastNothing) {
    const support::EventLog log{ScoreManager::ON_COUPON_REDEEMED};
    // Returns the stored amount, which a refused coupon leaves at its earlier value, so the
    // event's result is what tells success from failure.
    const auto amountAfter = [this](const char* answer, int status = 200) {
        scores.redeemCoupon("CODE");
        sandbox.peer().answer("coupon", answer, status);
        return scores.couponAmount;
    };
    EXPECT_EQ(amountAfter(R"({"amount": 5000000000})"), 5'000'000'000);
    for (const char* refused : {"<html>", "{}", "[7]", R"({"amount": -5})", R"({"amount": 2.5})",
                                R"({"amount": "100"})", R"({"amount": null})"}) {
        EXPECT_EQ(amountAfter(refused), 5'000'000'000) << refused;
    }
    // The body would be acceptable, but the error status alone is enough to refuse it.
    EXPECT_EQ(amountAfter(R"({"amount": 1})", 404), 5'000'000'000);
    EXPECT_EQ(amountAfter(R"({"amount": 0})"), 0);
    EXPECT_THAT(log.results(ScoreManager::ON_COUPON_REDEEMED), ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 0, 1));
}

}  // namespace
}  // namespace sanvoria
