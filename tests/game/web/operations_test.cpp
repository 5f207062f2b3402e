/*
 * Runs tables of client calls against a simulated server. For each Operation, checkRequest makes
 * the call once and compares URL, body and timeouts with the table, then checkResults repeats it
 * with six different answers and compares the announced event. The tables hold lambdas on the
 * singletons and are built inside the tests, when the fixture has already set up the sandbox and
 * the stored player. A new operation needs just a new row.
 */
#include <gmock/gmock.h>

#include "base/build_settings.h"
#include "base/diagnostics.h"
#include "base/format.h"
#include "base/json_writer.h"
#include "engine/net/http_client.h"
#include "game/core/utils.h"
#include "game/web/score_manager.h"
#include "game/web/web_player_manager.h"
#include "support/event_log.h"
#include "support/sandbox.h"
#include "support/stored_state.h"

// What each operation of the account and leaderboard clients puts on the wire, and what it announces.

namespace sanvoria {
namespace {

using support::PostedEvents;

// `call` runs seven times, once for the request and once for each answer, so it must not use up
// what it captures.
struct Operation {
    std::function<void()> call;
    const char* path;
    std::string body;
    const char* event;
    const char* goodAnswer = nullptr;  ///< None when the answer's body is not read.
    // Connect timeout first, then read timeout, as checkRequest pairs them.
    std::pair<double, double> timeouts{30, 60};
};

constexpr const char* kUser = R"({"id":523,"balance":0})";
// Differs from the 30 and 60 of the account calls and the 5 and 5 of a leaderboard refresh, so it
// shows up in the request when a call sets no timeouts of its own.
constexpr std::pair<double, double> kTimeoutsSetEarlier{11, 22};

std::vector<Operation> accountOperations() {
    auto& web = WebPlayerManager::getInstance();
    // The balance lies far above 2^53, so a detour through a double would lose its final 1. The
    // quotes in the name have to be escaped, while the Chinese character goes out as it is.
    const Player ann("Ann \"安\"", "Pilot", 523, 4, 4'000'000'000'000'000'001, false, "https://p/a.png", 1, 2,
                     "pw", "a@b.c", Player::AvatarMode::FACEBOOK_AVATAR);
    const std::string key = R"("key":)" + base::JsonText(base::settings::kWebApiKey).text() + '}';
    const std::string annBody =
        R"({"password":"pw","name":"Ann \"安\"","occupation":"Pilot","avatar_index":4,)"
        R"("balance":4000000000000000001,"picture_url":"https://p/a.png","avatar_mode":1,)" +
        key;
    // The lambdas run after this function has returned, so they take a copy of the local `ann`;
    // `web` refers to the singleton, which is still there.
    return {
        {[&web, ann] { web.signUp(&ann); }, "sign-up", annBody, "ON_SIGNED_UP", kUser},
        {[&] { web.logIn("a@b.c", "pw"); }, "log-in", R"({"email":"a@b.c","password":"pw",)" + key,
         "ON_LOGGED_IN", R"({"token":"t"})"},
        {[&] { web.logIn("", "pw"); }, "log-in", R"({"password":"pw",)" + key, "ON_LOGGED_IN",
         R"({"token":"t"})"},
        {[&] { web.getPlayerInfo(); }, "users/523", "", "ON_PLAYER_INFO_RECEIVED", kUser},
        {[&web, ann] { web.updatePlayerInfo(&ann); }, "users", annBody, "ON_PLAYER_INFO_UPDATED"},
        {[&] { web.destroyPlayer(); }, "users/delete", "", "ON_PLAYER_DESTROYED"},
        {[&] { web.addChips(5'000'000'000); }, "users/add-chips", R"({"amount":5000000000})",
         "ON_CHIPS_ADDED", kUser},
        {[&] { web.getRobot(); }, "users/robot", "", "ON_ROBOT_RECEIVED", kUser},
        {[&] { web.associateSocialAccount("apple", "9", "t", "pw"); }, "social-account",
         R"({"provider":"apple","provider_user_id":"9","access_token":"t","password":"pw"})",
         "ON_SOCIAL_ACCOUNT_ASSOCIATED", kUser},
        {[&] { web.updateSocialAccountToken("facebook", "9", "t"); }, "update-social-account-token",
         R"({"provider":"facebook","provider_user_id":"9","access_token":"t","password":""})",
         "ON_SOCIAL_ACCOUNT_TOKEN_UPDATED"},
    };
}

std::vector<Operation> friendAndBagOperations() {
    auto& web = WebPlayerManager::getInstance();
    return {
        {[&] { web.getFriends(); }, "friends/friends", R"({"status":1})", "ON_FRIENDS_RECEIVED", "[]"},
        {[&] { web.getRequests(); }, "friends/requests", R"({"status":1})", "ON_REQUESTS_RECEIVED", "[]"},
        {[&] { web.getFriendsLeaderboard(); }, "friends/leaderboard", "", "ON_FRIENDS_LEADERBOARD_RECEIVED",
         "[]"},
        {[&] { web.getInvitations(); }, "friends", R"({"status":0})", "ON_INVITATIONS_RECEIVED"},
        {[&] { web.sendRequest(7); }, "friends/request", R"({"to_user_id":7})", "ON_REQUEST_SENT"},
        {[&] { web.acceptRequest(7); }, "friends/accept", R"({"from_user_id":7})", "ON_REQUEST_ACCEPTED"},
        {[&] { web.rejectRequest(7); }, "friends/reject", R"({"from_user_id":7})", "ON_REQUEST_REJECTED"},
        {[&] { web.addFacebookFriends(); }, "add-facebook-friends", "", "ON_FACEBOOK_FRIENDS_ADDED"},
        {[&] { web.getBag(); }, "bags/get", "", "ON_BAG_RECEIVED", "{}"},
        {[&] {
             // The indices go out in the order given, 20 before 15, and are not sorted.
             web.updateBag({{20, 15}});
         },
         "bags", R"({"unlocked_avatar_indices":[20,15]})", "ON_BAG_UPDATED"},
        {[&] { web.updateBag({}); }, "bags", R"({"unlocked_avatar_indices":[]})", "ON_BAG_UPDATED"},
    };
}

std::vector<Operation> leaderboardOperations() {
    auto& scores = ScoreManager::getInstance();
    Score edited("Ann", 5'000'000'000, 0, 4, Player::AvatarMode::FACEBOOK_AVATAR, "u");
    // The body below still carries 5000000000: publishScore sends the amount given to the
    // constructor, so overwriting the field afterwards has no effect on it.
    edited.score = 9'999'999'999;
    // The text comes with its quotation marks, so the bodies below splice it in without adding
    // any.
    const std::string password = base::JsonText(base::settings::kLeaderboardPassword).text();
    // The deletion code is the MD5 of the player signature followed directly by the secret.
    const std::string code =
        Utils::md5ToHashString(base::format("7_99%s", base::settings::kScoreDeletionSecret));
    return {
        {[&] { scores.refresh(2, 13, ""); },
         "leaderboard",
         R"({"game_id":2,"table_scheme_id":13,"player_signature":""})",
         "ON_SCORES_UPDATED",
         R"({"last_24_hours":[],"last_7_days":[],"last_30_days":[]})",
         {5, 5}},
        {[&scores, edited] { scores.publishScore(9, 13, edited, "7_99", true); }, "score",
         R"({"score":5000000000,"avatar_index":4,"avatar_mode":1,"picture_url":"u","name":"Ann","password":)" +
             password + R"(,"game_id":9,"table_scheme_id":13,"player_signature":"7_99","overwrite":true})",
         "ON_SCORE_PUBLISHED", nullptr, kTimeoutsSetEarlier},
        {[&] { scores.deleteScores(2, "7_99"); }, "deleteScores",
         base::format(R"({"game_id":2,"password":%s,"code":"%s","player_signature":"7_99"})", password, code),
         "ON_SCORE_DELETED", nullptr, kTimeoutsSetEarlier},
        {[&] { scores.redeemCoupon("A\\B"); }, "coupon", R"({"code":"A\\B"})", "ON_COUPON_REDEEMED",
         R"({"amount":0})", kTimeoutsSetEarlier},
    };
}

class Operations : public testing::Test {
protected:
    Operations() {
        base::Diagnostics::setEnabled(false);
        // getPlayerInfo takes the id in its path, "users/523", from this stored player. The
        // sandbox, as a member, is already in place when this line runs.
        support::loadStoredState().player.player_id = 523;
    }

    void check(const std::vector<Operation>& operations) {
        for (const Operation& operation : operations) {
            SCOPED_TRACE(operation.path);
            checkRequest(operation);
            checkResults(operation);
        }
    }

private:
    void checkRequest(const Operation& operation) {
        // Set before the call, so that an operation with its own timeouts overwrites them and one
        // without passes them on.
        engine::HttpClient::getInstance().setConnectTimeout(kTimeoutsSetEarlier.first);
        engine::HttpClient::getInstance().setReadTimeout(kTimeoutsSetEarlier.second);
        operation.call();

        const support::SentRequest sent = sandbox_.peer().last();
        EXPECT_THAT(sent.url, testing::EndsWith(std::string("/api/v1/") + operation.path));
        EXPECT_EQ(sent.body, operation.body);
        EXPECT_EQ(std::pair(sent.connectTimeout, sent.readTimeout), operation.timeouts);
        // Ends the inspected request, so that it is not still waiting when checkResults makes the
        // same call again.
        sandbox_.peer().fail();
    }

    void checkResults(const Operation& operation) {
        const bool readsBody = operation.goodAnswer != nullptr;
        const std::string good = readsBody ? operation.goodAnswer : "";
        // Success needs a good status and, where the body is read, a body of the expected shape.
        // Operations that ignore the body therefore succeed with the last three answers. The
        // 20,000 opening brackets would exhaust the stack of a parser that recurses without a
        // limit on depth.
        const std::pair<engine::HttpResponse, int> outcomes[] = {
            {support::reply(good), 1},
            {support::reply(good, 500), 0},
            {support::noReply(), 0},
            {support::reply("<html>"), !readsBody},
            {support::reply("null"), !readsBody},
            {support::reply(std::string(20'000, '[')), !readsBody},
        };
        for (const auto& [response, result] : outcomes) {
            // A fresh log for each answer, started before the call, so the comparison also fails
            // on a second event or on none.
            const support::EventLog log;
            operation.call();
            sandbox_.peer().respond("", response);
            EXPECT_EQ(log.events(), (PostedEvents{{operation.event, result}}))
                << response.status << ' ' << response.body.substr(0, 20);
        }
    }

    support::Sandbox sandbox_;
};

TEST_F(Operations, OfTheAccount) {
    check(accountOperations());
}

TEST_F(Operations, OfFriendsAndTheBag) {
    check(friendAndBagOperations());
}

TEST_F(Operations, OfTheLeaderboards) {
    check(leaderboardOperations());
}

}  // namespace
}  // namespace sanvoria
