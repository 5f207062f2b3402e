/*
 * Drives the game's account and score clients, and some raw posts, against the services, then
 * checks the answers and what the client objects hold. A client call only starts a request;
 * succeeds() delivers its answer, and lists() builds on that to fetch one leaderboard. The clients
 * are singletons, so results are read from the same managers that were called. Tests move the
 * clock with pass() to age scores and to let limits run out.
 */
#include <filesystem>
#include <map>

#include "base/files.h"
#include "engine/events/main_thread.h"
#include "game/core/player_manager.h"
#include "game/core/session.h"
#include "game/web/score_manager.h"
#include "game/web/web_player_manager.h"
#include "service/fixture.h"
#include "service/storage/schema.h"
#include "support/event_log.h"

namespace service {
namespace {

using sanvoria::Score;
using sanvoria::ScoreManager;

constexpr int kGameScores = ScoreManager::kGameScoreBoard;
constexpr int kBalances = ScoreManager::kBalanceBoard;
constexpr double kDay = 24 * 60 * 60;

/// The game's own account and score clients against the services.
class WebClients : public ServiceTest {
protected:
    /// Whether the one request under way ended in an event of success.
    bool succeeds() {
        // The log hears only what is posted after its creation, so it has to exist before
        // runPending() delivers the answer. No event at all, or more than one, counts as failure
        // just as a result other than 1 does.
        support::EventLog log;
        engine::MainThread::getInstance().runPending();
        return log.events().size() == 1 && log.events().front().result == 1;
    }

    /// The amounts of the last 24 hours, 7 days and 30 days.
    std::array<std::vector<Chips>, 3> lists(int board, int city) {
        scores.refresh(board, city, "");
        EXPECT_TRUE(succeeds());
        const auto amounts = [](const std::vector<Score>& entries) {
            std::vector<Chips> list;
            for (const Score& entry : entries) list.push_back(entry.score);
            return list;
        };
        // The lists are read from the client's own members, which is why succeeds() has to come
        // first. Any board other than kBalances is read from gameScores.
        const sanvoria::Leaderboard& fetched = board == kBalances ? scores.balances : scores.gameScores;
        return {amounts(fetched.last24Hours), amounts(fetched.last7Days), amounts(fetched.last30Days)};
    }

    ScoreManager& scores = ScoreManager::getInstance();
    RemotePlayer ann{services, "Ann"};
    RemotePlayer bob{services, "Bob"};
};

TEST_F(WebClients, AnAccountFromSignUpToDeletion) {
    auto& accounts = sanvoria::WebPlayerManager::getInstance();
    auto& store = sanvoria::PlayerManager::getInstance();
    sanvoria::Player& me = sanvoria::Session::getInstance().player;
    me.password = "password";
    // The order matters, since later steps build on earlier ones: the bag is stored before it is
    // fetched, and Ann asks before she is accepted. The captures are by reference, so me.email is
    // read when the log-in step runs, after the sign-up.
    const std::function<void()> steps[] = {
        [&] { accounts.signUp(&me); },
        [&] { accounts.logIn(me.email, me.password); },
        [&] { me.name = "陳大文", accounts.updatePlayerInfo(&me); },
        [&] { me.name = "", accounts.getPlayerInfo(); },
        [&] { accounts.associateSocialAccount("facebook", "77", "token", me.password); },
        [&] { accounts.updateSocialAccountToken("facebook", "77", "newer"); },
        [&] { accounts.addFacebookFriends(); },
        [&] { accounts.getRobot(); },
        [&] {
            accounts.updateBag({{20, 15}});
        },
        [&] { accounts.getBag(); },
        [&] { accounts.sendRequest(bob.id()); },
        [&] { accounts.getInvitations(); },
        [&] { ann.askFriendship(me.player_id), accounts.getRequests(); },
        [&] { accounts.acceptRequest(ann.id()); },
        [&] { accounts.getFriends(); },
        [&] { accounts.getFriendsLeaderboard(); },
        [&] { accounts.destroyPlayer(); },
    };
    for (const auto& step : steps) {
        step();
        // Stops at the first failing step, and names its URL, because the steps after it would
        // fail for no reason of their own.
        ASSERT_TRUE(succeeds()) << services.requests().back().url;
    }

    // The name was emptied just before getPlayerInfo(), so this text has to have come back from
    // the services.
    EXPECT_EQ(me.name, "陳大文");
    EXPECT_EQ(me.facebook_id, "77");
    EXPECT_EQ(me.created_at, base::now());
    EXPECT_EQ(store.robot.player_id, kRobotId);
    EXPECT_THAT(store.bag.unlocked_avatar_indices, ElementsAre(20, 15));
    // Bob was sent a request but never accepted it, so Ann is the only friend.
    EXPECT_THAT(store.friends, ElementsAre(testing::Field(&sanvoria::Player::name, "Ann")));
    EXPECT_EQ(store.friendsLeaderboard.size(), 2u);
}

TEST_F(WebClients, LeaderboardsKeepTheBestTwentyOfEachBoardCityAndPeriod) {
    // Each score is followed by a wait, so at the end 400 is 30 days old, 300 is 20, 100 is 2 and
    // 200 is new. The 400 is missing even from the longest list: an age of exactly 30 days is
    // already too old.
    for (const auto& [score, daysLater] : {std::pair{400, 10}, {300, 18}, {100, 2}, {200, 0}}) {
        ann.publishScore(kGameScores, 3, score);
        pass(daysLater * kDay);
    }
    // Of the scores 1 to 25 the best twenty are 25 down to 6, so the last one listed is 6.
    for (int score = 1; score <= 25; ++score) ann.publishScore(kGameScores, 4, score);

    EXPECT_THAT(lists(kGameScores, 3),
                ElementsAre(ElementsAre(200), ElementsAre(200, 100), ElementsAre(300, 200, 100)));
    EXPECT_THAT(lists(kBalances, 3), testing::Each(IsEmpty()));
    const std::vector<Chips> crowded = lists(kGameScores, 4)[0];
    ASSERT_EQ(crowded.size(), 20u);
    EXPECT_EQ(crowded.back(), 6);
}

TEST_F(WebClients, AFloodOfScoresLeavesOnlyWhatTheBoardsCanStillShow) {
    for (int score = 5000; score < 5020; ++score) ann.publishScore(kGameScores, 5, score);
    pass(kDay / 2);
    for (int score = 1; score <= 1000; ++score) bob.publishScore(kGameScores, 5, score);
    Database database = openDatabase(services.dataFolder());
    // Twenty rows are Ann's, which fill every list now. The other twenty are Bob's best, 981 to
    // 1000, which have to be kept because they move up once Ann's leave the 24-hour list.
    EXPECT_EQ(database.first("SELECT COUNT(*) FROM scores", {}, &Row::int64), 40);
    EXPECT_EQ(lists(kGameScores, 5)[0].back(), 5000);

    // Ann's scores are now 1.1 days old and Bob's 0.6, so the day belongs to Bob while the week
    // still shows Ann's twenty.
    pass(0.6 * kDay);
    const auto [day, week, month] = lists(kGameScores, 5);
    ASSERT_EQ(day.size(), 20u);
    EXPECT_EQ(day.front(), 1000);
    EXPECT_EQ(day.back(), 981);
    EXPECT_EQ(week.back(), 5000);
}

TEST_F(WebClients, ScorePostsAreLimitedForEachAddress) {
    const std::string body = ScoreManager::toJson(kGameScores, 0, Score("Me", 1, 0, 0), "7_", false);
    const auto postFrom = [&](const char* peer) { return services.post("score", body, {}, peer).status; };
    int accepted = 0;
    // The same body is posted each time, so identical posts are counted one by one: 20 get through
    // and 80 do not.
    for (int post = 0; post < 100; ++post) accepted += postFrom("192.0.2.7") == 200;
    EXPECT_EQ(accepted, 20);
    EXPECT_EQ(postFrom("192.0.2.7"), 429);
    EXPECT_EQ(postFrom("192.0.2.8"), 200) << "nobody else is held back";
    // The refusal is temporary: 61 seconds later the same address may post again.
    pass(61);
    EXPECT_EQ(postFrom("192.0.2.7"), 200);
}

TEST_F(WebClients, AScoreIsOverwrittenAndDeletedByItsSignature) {
    bob.publishScore(kBalances, 0, 700);
    // The last argument asks for overwriting. In city 0 the later 500 replaces the 900 although it
    // is lower, while the 800 in city 1 is an entry of its own.
    for (const auto& [city, balance] : {std::pair{0, 900}, {1, 800}, {0, 500}}) {
        scores.publishScore(kBalances, city, Score("Me", balance, 0, 3), "7_", true);
        EXPECT_TRUE(succeeds());
    }
    EXPECT_THAT(lists(kBalances, 0)[0], ElementsAre(700, 500));
    // The lists() call above has just refreshed the board, and 500 is below Bob's 700, so the last
    // entry is the user's.
    const Score mine = scores.balances.last24Hours.back();
    EXPECT_EQ(std::tuple(mine.name, mine.avatar_index, mine.player_signature, mine.published_at),
              std::tuple("Me", 3, "7_", base::now()));

    // No city is given, so the entries in cities 0 and 1 both go, while Bob's, under another
    // signature, stays.
    scores.deleteScores(kBalances, "7_");
    EXPECT_TRUE(succeeds());
    EXPECT_THAT(lists(kBalances, 0)[0], ElementsAre(700));
    EXPECT_THAT(lists(kBalances, 1)[0], IsEmpty());
}

TEST_F(WebClients, TheLeaderboardsPasswordAndDeletionCodeAreChecked) {
    // The first of two members of one name counts.
    const auto withWrong = [](const std::string& member, const std::string& body) {
        // Cuts the opening brace off the body and puts a new one with the wrong member in front,
        // so {"a":1} becomes {"password":"wrong","a":1}. The body has to start with its brace and
        // have a member of its own.
        return "{\"" + member + "\":\"wrong\"," + body.substr(1);
    };
    const std::string deletion = ScoreManager::jsonFromPlayerSignature(kBalances, "7_");
    const std::string score = ScoreManager::toJson(kBalances, 0, Score("Me", 1, 0, 0), "7_", true);
    EXPECT_EQ(services.post("score", withWrong("password", score)).status, 403);
    for (const char* member : {"password", "code", "player_signature"}) {
        EXPECT_EQ(services.post("deleteScores", withWrong(member, deletion)).status, 403) << member;
    }
}

TEST_F(WebClients, ACouponIsRedeemedOnce) {
    const auto redeem = [&](const char* code) {
        return services.post("coupon", ScoreManager::jsonFromCode(code)).status;
    };
    EXPECT_EQ(redeem("WELCOME"), 404);
    // Written while the services run and used without a restart, so new codes count at once.
    ASSERT_TRUE(base::writeFileAtomically(services.dataFolder() + "coupons.json",
                                          R"({"WELCOME":250000,"ODD":"many"})"));
    scores.redeemCoupon("WELCOME");
    EXPECT_TRUE(succeeds());
    EXPECT_EQ(scores.couponAmount, 250'000);

    // The restart shows that a redeemed code stays redeemed beyond the life of the process. ODD is
    // refused because its amount is not a number.
    services.restart();
    EXPECT_EQ(redeem("WELCOME"), 409);
    EXPECT_EQ(redeem("ODD"), 404);

    const std::string coupons = services.dataFolder() + "coupons.json";
    // The old file has to go first, as create_symlink() throws when the path exists.
    std::filesystem::remove(coupons);
    std::filesystem::create_symlink("/dev/zero", coupons);
    EXPECT_EQ(redeem("NEW"), 404) << "a file without end holds no codes, and the service goes on";
}

TEST_F(WebClients, GuessedCouponCodesFindNothingAndHoldBackOnlyTheGuesser) {
    const auto redeem = [&](const std::string& code, const char* peer) {
        return services.post("coupon", ScoreManager::jsonFromCode(code), {}, peer).status;
    };
    ASSERT_TRUE(base::writeFileAtomically(services.dataFolder() + "coupons.json",
                                          R"({"QXRTBWMA":5000,"LPZKDHVE":7000})"));
    std::map<int, int> guesses;
    // Guesses 0 to 4 use up the five wrong tries. From then on every answer is 429, even for the
    // right codes at 5 and 1009, so the guesser cannot tell them from wrong ones.
    for (int guess = 0; guess < 1010; ++guess) {
        const std::string code = guess == 5      ? "QXRTBWMA"
                                 : guess == 1009 ? "LPZKDHVE"
                                                 : "GUESS" + std::to_string(guess);
        ++guesses[redeem(code, "192.0.2.7")];
    }
    EXPECT_THAT(guesses, ElementsAre(std::pair(404, 5), std::pair(429, 1005)));

    const char* owner = "192.0.2.8";
    // A 200 here also shows that the guesser's refused posts did not use up the codes.
    EXPECT_EQ(redeem("QXRTBWMA", owner), 200) << "nobody else is held back";
    EXPECT_EQ(redeem("LPZKDHVE", owner), 200);
    for (int typo = 0; typo < 5; ++typo)
        EXPECT_EQ(redeem("TYPO", owner), 404) << "right codes are not counted";
    EXPECT_EQ(redeem("TYPO", owner), 429);
}

}  // namespace
}  // namespace service
