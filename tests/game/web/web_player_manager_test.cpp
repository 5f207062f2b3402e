/*
 * Sends account requests through WebPlayerManager, answers them from a scripted peer by a piece of
 * their path, and checks the session, the PlayerManager store, the posted events and what a
 * restart reads back. The text kAnn and the functions that build a Player are two sides of the
 * same data and must change together. The two UserDocument tests only call the static parsers. The
 * others share AccountClient, whose session starts as a guest, so a test about a signed-up user
 * has to call signUpAsAnn first.
 */
#include "game/web/web_player_manager.h"

#include <gmock/gmock.h>

#include "base/format.h"
#include "engine/events/event_bus.h"
#include "support/event_log.h"
#include "support/sandbox.h"
#include "support/stored_state.h"

namespace sanvoria {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// The balance does not fit into 32 bits, so a parser that narrows it fails every comparison with
// ann().
const std::string kAnn = R"({"id":523,"name":"Ann","email":"a@b.c","occupation":"Pilot","avatar_index":4,
    "balance":5000000000,"picture_url":"u","avatar_mode":1,"facebook_id":"99","apple_id":"88",
    "created_at":"2020-01-02 03:04:05",
    "status":{"chinese_poker_game_id":12,"health_checked_at":"2020-01-02 03:04:06","status":2}})";

// The fields that remain of kAnn when it is read as a Facebook profile, or when it is stored and
// loaded again: no social ids, times, game or status.
Player annsProfile() {
    Player ann("Ann", "Pilot", 523, 4, 5'000'000'000);
    ann.email = "a@b.c";
    ann.picture_url = "u";
    ann.avatar_mode = Player::AvatarMode::FACEBOOK_AVATAR;
    return ann;
}

Player ann() {
    Player ann = annsProfile();
    ann.facebook_id = "99";
    ann.apple_id = "88";
    // The time text is read as UTC: 1,577,836,800 for the start of 2020, 86,400 for one day and
    // 11,045 for 03:04:05 add up to this number.
    ann.created_at = 1'577'934'245;
    ann.chinese_poker_game_id = 12;
    ann.health_checked_at = 1'577'934'246;
    ann.status = Player::kPlaying;
    return ann;
}

TEST(UserDocument, IsReadWholeOrAsAProfile) {
    // The 7 is no object, yet it yields a default Player instead of being skipped, so the list
    // keeps its length. A lone object, as below, is no list and yields none.
    EXPECT_THAT(WebPlayerManager::playersFromJson('[' + kAnn + ",7]"), ElementsAre(ann(), Player()));
    EXPECT_THAT(WebPlayerManager::playersFromFacebookJson('[' + kAnn + ']'), ElementsAre(annsProfile()));
    EXPECT_THAT(WebPlayerManager::playersFromJson(kAnn), IsEmpty());
}

// Parses into a player that is already filled, to tell what is reset from what is kept. The
// password and the status group stay; other fields without a usable value fall back to their
// defaults.
TEST(UserDocument, ClearsWhatIsMissingOrMistypedExceptTheStatus) {
    Player player = ann();
    player.password = "pw";
    ASSERT_TRUE(WebPlayerManager::parsePlayer(
        R"({"id":5,"id":6,"name":7,"email":null,"balance":9,"avatar_index":5000000000,"status":3,
            "created_at":"2020-01-02T03:04:05Z"})",
        &player));

    // The first of the two ids wins. The avatar index 5,000,000,000 does not fit and becomes 0,
    // the time with T and Z is not accepted, and a status that is a number leaves the three status
    // fields as they were.
    Player expected("", "", 5, 0, 9);
    expected.password = "pw";
    expected.chinese_poker_game_id = 12;
    expected.health_checked_at = ann().health_checked_at;
    expected.status = Player::kPlaying;
    EXPECT_EQ(player, expected);
}

// The session's player after signUpAsAnn: everything in kAnn, plus the password, which no answer
// contains.
Player annSignedUp() {
    Player signedUp = ann();
    signedUp.password = "aB3dE6gH";
    return signedUp;
}

class AccountClient : public testing::Test {
protected:
    // Saves the password with the guest, so that a restart has it to read back.
    AccountClient() {
        session.player.password = "aB3dE6gH";
        session.save();
    }

    // The assertion leaves only this function, not the calling test. The log is emptied at the
    // end, so that tests can compare all later events without those of the sign-up.
    void signUpAsAnn() {
        web.signUp(&session.player);
        peer.answer("sign-up", kAnn);
        ASSERT_EQ(session.player.player_id, 523);
        log.take();
    }

    /// Ends the use of the references below.
    Player playerAfterRestart() {
        sandbox.restart();
        return support::loadStoredState().player;
    }

    // Comes first because the members below reach into it; members are built in this order and
    // destroyed in reverse.
    support::Sandbox sandbox;
    support::ScriptedPeer& peer = sandbox.peer();
    support::EventLog log;
    Session& session = support::loadStoredState();
    PlayerManager& store = PlayerManager::getInstance();
    WebPlayerManager& web = WebPlayerManager::getInstance();
};

TEST_F(AccountClient, SigningUpTurnsTheStoredGuestIntoTheAccount) {
    web.signUp(&session.player);
    peer.answer("sign-up", kAnn);

    // Only the profile and the password outlive a restart, although the running session also holds
    // the ids, times and status.
    Player expected = annsProfile();
    expected.password = "aB3dE6gH";
    EXPECT_EQ(playerAfterRestart(), expected);
    // Asks for the instance again, because the restart has ended the use of store. A default
    // Player means that the guest's entry is gone.
    EXPECT_EQ(PlayerManager::getInstance().findPlayer(Player::kGuestId), Player());
}

TEST_F(AccountClient, AnAnswerWithoutAUserNeverCostsTheAccount) {
    const Player before = session.player;
    // In turn: no id, no object, no text, an id of 0, an id given as text, and a document that is
    // cut off.
    for (const char* answer :
         {"{}", "[]", "", R"({"id":0,"name":"X"})", R"({"id":"523"})", R"({"id":523,"na)"}) {
        EXPECT_FALSE(WebPlayerManager::parsePlayer(answer)) << answer;
        EXPECT_EQ(session.player, before) << answer;
    }
    EXPECT_EQ(playerAfterRestart(), before);
}

TEST_F(AccountClient, AnAnswerThatOutlivesItsAccountDoesNotBringItBack) {
    signUpAsAnn();
    web.addChips(1000);
    // The user changes while the request is still waiting, so the answer for 523 arrives for an
    // account that is no longer in the session.
    session.player.player_id = Player::kGuestId;
    peer.answer("add-chips", kAnn);
    EXPECT_EQ(session.player.player_id, Player::kGuestId);
}

TEST_F(AccountClient, AnAnswerAboutAnotherUserChangesNothing) {
    signUpAsAnn();
    const std::string bob = R"({"id":777,"name":"Bob","balance":1})";
    // Each request is paired with a piece of its path, by which the peer finds it.
    const std::pair<std::function<void()>, const char*> operations[] = {
        {[this] { web.getPlayerInfo(); }, "users/523"},
        {[this] { web.addChips(1); }, "users/add-chips"},
        {[this] { web.associateSocialAccount("apple", "9", "t", "pw"); }, "social-account"},
    };
    for (const auto& [send, path] : operations) {
        send();
        peer.answer(path, bob);
    }
    EXPECT_FALSE(WebPlayerManager::parsePlayer(base::JsonDocument::parse(bob)->root()));

    // An answer about user 777 still ends each request with an event, and its result is 0, as for
    // a failure.
    EXPECT_THAT(log.events(),
                ElementsAre(support::PostedEvent(WebPlayerManager::ON_PLAYER_INFO_RECEIVED, 0),
                            support::PostedEvent(WebPlayerManager::ON_CHIPS_ADDED, 0),
                            support::PostedEvent(WebPlayerManager::ON_SOCIAL_ACCOUNT_ASSOCIATED, 0)));
    EXPECT_EQ(session.player, annSignedUp());
    EXPECT_EQ(store.findPlayer(777), Player());
    EXPECT_EQ(playerAfterRestart().player_id, 523);
}

TEST_F(AccountClient, AnUpdateTakesTheBalanceThatTheServiceAnswersWith) {
    signUpAsAnn();
    session.player.balance = 3000;
    web.updatePlayerInfo(&session.player);
    // The answered balance replaces the local 3000 as it stands. Taking the stake off it would
    // give 3000 again, so the test would notice.
    peer.answer("users", R"({"id":523,"name":"Ann","balance":3750,"chips_at_stake":750})");
    EXPECT_EQ(session.player.balance, 3750);
    EXPECT_EQ(playerAfterRestart().balance, 3750);
}

// A refused balance refuses the whole user, which the name Eve would reveal. 20000.0 and 2e4 are
// refused although their value is whole, and 9223372036854775808 is one more than a signed 64-bit
// number holds.
TEST_F(AccountClient, AUserWithoutAWholeBalanceThatTheServiceCouldHoldChangesNothing) {
    signUpAsAnn();
    for (const char* balance : {R"("oops")", "20000.0", "2e4", "null", "1e30", "9223372036854775808",
                                "-9223372036854775808", "-1", "4000000000000000001"}) {
        const std::string answer = base::format(R"({"id":523,"name":"Eve","balance":%s})", balance);
        web.getPlayerInfo();
        peer.answer("users/523", answer);
        // A copy serves as the target, to show that a failed parse leaves a player given by the
        // caller untouched too.
        Player robot = store.robot;
        EXPECT_FALSE(WebPlayerManager::parsePlayer(answer, &robot)) << balance;
        EXPECT_EQ(robot, store.robot) << balance;
    }
    web.getPlayerInfo();
    peer.answer("users/523", R"({"id":523,"name":"Eve"})");

    EXPECT_THAT(log.results(WebPlayerManager::ON_PLAYER_INFO_RECEIVED), Each(0));
    // Each also accepts an empty list, so the count is needed: nine balances and one answer
    // without any.
    EXPECT_EQ(log.results(WebPlayerManager::ON_PLAYER_INFO_RECEIVED).size(), 10U);
    EXPECT_EQ(session.player, annSignedUp());
    EXPECT_EQ(playerAfterRestart().balance, 5'000'000'000);
}

TEST_F(AccountClient, OnlyAnAnswerWithATokenLogsIn) {
    // Only the first answer succeeds, and its token has to survive the four failures. In the raw
    // string \r\n are JSON escapes, so the line break appears only once the text is decoded.
    for (const char* answer :
         {R"({"token":"abc"})", "{}", R"({"token":""})", R"({"token":7})", R"({"token":"a\r\nX: y"})"}) {
        web.logIn("", "pw");
        peer.answer("log-in", answer);
        EXPECT_EQ(session.token, "abc") << answer;
    }
    EXPECT_THAT(log.results(WebPlayerManager::ON_LOGGED_IN), ElementsAre(1, 0, 0, 0, 0));
}

TEST_F(AccountClient, TellsAConflictOfSocialAccountsFromAFailure) {
    web.associateSocialAccount("facebook", "99", "t", "pw");
    // Status 409 is reported as 2, apart from the 0 of other failures, and the user in its body is
    // not taken over.
    peer.answer("social-account", kAnn, 409);
    EXPECT_THAT(log.results(WebPlayerManager::ON_SOCIAL_ACCOUNT_ASSOCIATED), ElementsAre(2));
    EXPECT_EQ(session.player.player_id, Player::kGuestId);
}

TEST_F(AccountClient, TheRobotIsNotTheUser) {
    web.getRobot();
    peer.answer("users/robot", kAnn);
    // The robot is read whole, ids and status included, but goes to the store and not into the
    // session.
    EXPECT_EQ(store.robot, ann());
    EXPECT_EQ(session.player.player_id, Player::kGuestId);
}

TEST_F(AccountClient, ReportsItsStatusAtMostEveryFiveMinutes) {
    web.sendHealthCheckIfNeeded(1);
    // After exactly 300 seconds it is still too early; 301 are enough. The refused call neither
    // starts the wait again nor is made up for later, so the second body names game 3.
    sandbox.clock().advance(300);
    web.sendHealthCheckIfNeeded(2);
    sandbox.clock().advance(1);
    web.sendHealthCheckIfNeeded(3);

    EXPECT_THAT(peer.requests("/api/v1/statuses"),
                ElementsAre(Field(&support::SentRequest::body, R"({"game_id":1})"),
                            Field(&support::SentRequest::body, R"({"game_id":3})")));
    peer.answer("statuses", "{}");
    EXPECT_THAT(log.events(), IsEmpty());
}

TEST_F(AccountClient, OnlyAnArrayReplacesAList) {
    // The pairs refer to the store's own lists, so each check sees what the last answer did.
    const std::pair<std::function<void(WebPlayerManager&)>, const std::vector<Player>&> lists[] = {
        {&WebPlayerManager::getFriends, store.friends},
        {&WebPlayerManager::getRequests, store.requests},
        {&WebPlayerManager::getFriendsLeaderboard, store.friendsLeaderboard},
    };
    for (const auto& [refresh, list] : lists) {
        // The whole array comes first, so that the lone object and the cut-off array have
        // something to lose.
        for (const std::string& answer : {'[' + kAnn + ']', kAnn, '[' + kAnn}) {
            refresh(web);
            peer.answer("", answer);
            EXPECT_THAT(list, ElementsAre(ann()));
        }
        refresh(web);
        peer.answer("", "[]");
        EXPECT_THAT(list, IsEmpty());
    }
}

TEST_F(AccountClient, AnswersToRequestsNameTheirPlayer) {
    std::vector<std::pair<int, int>> seen;
    const auto record = [&seen](const engine::Event& event) {
        seen.emplace_back(event.word(0), event.word(1));
    };
    const auto accepted =
        engine::EventBus::getInstance().listen(WebPlayerManager::ON_REQUEST_ACCEPTED, record);
    const auto rejected =
        engine::EventBus::getInstance().listen(WebPlayerManager::ON_REQUEST_REJECTED, record);

    web.acceptRequest(424);
    web.rejectRequest(300);
    // Answers come in the reverse order, so an event that named the latest or the oldest request
    // would show the wrong player. The empty body still counts as success.
    peer.answer("friends/reject", "", 500);
    peer.answer("friends/accept", "");
    EXPECT_THAT(seen, ElementsAre(std::pair(0, 300), std::pair(1, 424)));
}

TEST_F(AccountClient, OnlyAnObjectReplacesTheBag) {
    const auto bagAfter = [this](const char* answer) {
        web.getBag();
        peer.answer("bags/get", answer);
        return store.bag.unlocked_avatar_indices;
    };
    // An entry of the wrong type is dropped alone and the rest keep their order. An array leaves
    // the bag as it was, while an object without the list empties it.
    EXPECT_THAT(bagAfter(R"({"unlocked_avatar_indices":[20,"x",15]})"), ElementsAre(20, 15));
    EXPECT_THAT(bagAfter("[]"), ElementsAre(20, 15));
    EXPECT_THAT(bagAfter("{}"), IsEmpty());
}

}  // namespace
}  // namespace sanvoria
