/*
 * Checks the account side of the service through its requests: signing up, logging in, balances,
 * social identities, friendships and presence. AccountsTest sends requests as two signed-up
 * players and moves time on with pass(). HasherQueueTest instead holds password hashes in a queue
 * of its own, so that a test decides when each one is finished and can look at the requests still
 * waiting. Both rely on members being built in the order of their declaration, since later ones
 * use the accounts or services set up by earlier ones.
 */
#include <algorithm>
#include <deque>

#include "base/chips.h"
#include "base/files.h"
#include "service/fixture.h"
#include "service/limits.h"
#include "service/services.h"
#include "service/storage/schema.h"
#include "support/stacked_dealer.h"

namespace service {
namespace {

using support::kPassword;
using support::logInBody;
using support::signUpBody;
using testing::HasSubstr;
using testing::Not;

class AccountsTest : public ServiceTest {
protected:
    // No token is sent, and the peer is the address against which failed attempts are counted.
    int logIn(const JsonObject& body, std::string peer = {}) {
        return services.post("log-in", body.text(), {}, std::move(peer)).status;
    }
    int signUpFrom(std::string peer) {
        return services.post("sign-up", signUpBody("Cy").text(), {}, std::move(peer)).status;
    }

    static Answer link(RemotePlayer& player, const char* provider, const char* id,
                       const char* path = "social-account") {
        // The access token is the same for every call, so the tests tell identities apart by
        // provider and id alone.
        return player.post(
            path,
            JsonObject().add("provider", provider).add("provider_user_id", id).add("access_token", "t"));
    }

    static std::vector<std::int64_t> idsIn(RemotePlayer& player, const char* path) {
        return numbersOf(player.post(path).root(), "id");
    }

    // Ann must be declared before Bob: ids are given in turn, and the tests count on 1001 for her
    // and 1002 for him. The email is read from Ann's account and so has to come after her.
    RemotePlayer ann{services, "Ann"};
    RemotePlayer bob{services, "Bob", 9000};
    const std::string email = ann.user()["email"].asString();
};

TEST_F(AccountsTest, SigningUpAndLoggingInCheckTheirSecrets) {
    EXPECT_EQ(ann.id(), 1001);
    EXPECT_NE(bob.user()["email"].asString(), email);
    // The balance asked for at sign-up is capped, here from 1,000,000 to 3,000.
    EXPECT_EQ(services.post("sign-up", signUpBody("Rich", 1'000'000).text())["balance"].asInt64(), 3000);
    EXPECT_EQ(services.post("sign-up", signUpBody("Cy", 0, "another key").text()).status, 403);

    EXPECT_EQ(logIn(logInBody(email)), 200);
    EXPECT_EQ(logIn(logInBody(email, kPassword, "another key")), 403);
    EXPECT_EQ(logIn(logInBody(email, "a guess")), 401);
    // A quote in the email is plain text that matches no account. This, a wrong password and a
    // missing email all give 401, so the status does not tell which part was wrong.
    EXPECT_EQ(logIn(logInBody("' OR 1=1 --")), 401);
    EXPECT_EQ(logIn(JsonObject().add("password", kPassword).add("key", base::settings::kWebApiKey)), 401);
}

TEST_F(AccountsTest, GuessesSlowTheGuesserOnly) {
    constexpr const char* kGuesser = "192.0.2.7";
    constexpr const char* kFriend = "192.0.2.8";
    // Five failures are still answered with 401; the sixth attempt is turned away with 429.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(logIn(logInBody(email, "a guess"), kGuesser), 401) << i;
    const Answer refused = services.post("log-in", logInBody(email, "a guess").text(), {}, kGuesser);
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused["error"].asString(), "too many failed log-ins; try again in 5 s");
    EXPECT_EQ(logIn(logInBody(email), kGuesser), 429) << "not even the right password is tried";

    EXPECT_EQ(logIn(logInBody(email), kFriend), 200) << "the owner logs in from elsewhere";
    // With the one above, that makes eleven successes from this address. The typo after them gets
    // 401 and not 429, so successes do not use up the allowance for failures.
    for (int i = 0; i < 10; ++i) ASSERT_EQ(logIn(logInBody(email), kFriend), 200) << "logging in is no guess";
    EXPECT_EQ(logIn(logInBody(email, "a typo"), kFriend), 401);

    pass(5);
    EXPECT_EQ(logIn(logInBody(email), kGuesser), 429) << "the minute is not over: a longer wait";
    // By now 65 seconds have passed since the failures, and the right password works again from
    // the same address.
    pass(60);
    EXPECT_EQ(logIn(logInBody(email), kGuesser), 200);
}

TEST_F(AccountsTest, SignUpsAreLimitedForEachAddress) {
    // Ten sign-ups from one address pass and the eleventh does not, while another address is
    // unaffected.
    for (int i = 0; i < 10; ++i) ASSERT_EQ(signUpFrom("192.0.2.7"), 200) << i;
    const Answer refused = services.post("sign-up", signUpBody("Cy").text(), {}, "192.0.2.7");
    EXPECT_EQ(refused.status, 429);
    EXPECT_THAT(refused["error"].asString(), HasSubstr("too many sign-ups"));
    EXPECT_EQ(signUpFrom("192.0.2.8"), 200);
    pass(60);
    EXPECT_EQ(signUpFrom("192.0.2.7"), 200);
}

/// The services with a hasher that works only when told to, as a busy one would.
class HasherQueueTest : public testing::Test {
protected:
    /// Its status is 0 while the request waits for the hasher.
    std::shared_ptr<Answer> send(const char* path, const JsonObject& body, const std::string& peer) {
        // The callback may run long after this function has returned, so it shares ownership of
        // the answer with the test.
        auto answer = std::make_shared<Answer>();
        services.handle({.target = std::string("/api/v1/") + path, .body = body.text(), .peer = peer},
                        [answer](const Response& response) {
                            *answer = {response.status, base::JsonDocument::parse(response.body).value()};
                        });
        return answer;
    }

    /// That many of the hashes waiting, in the order in which they came, or all of them and those they bring.
    void runHasher(std::size_t most = SIZE_MAX) {
        for (; !queue.empty() && most > 0; --most) {
            // The entry is moved out and removed before it runs, because done() may add further
            // hashes to this same queue. Those also count towards the limit given by most.
            auto [work, done] = std::move(queue.front());
            queue.pop_front();
            work();
            ++hashed;
            done();
        }
    }

    // The order of these members matters. The services use the sandbox, the dealer and the queue,
    // so they come after them and are destroyed before them. The counter has to exist before the
    // email's initialiser, which runs the hasher.
    support::Sandbox sandbox;
    support::StackedDealer dealer;
    std::deque<std::pair<std::function<void()>, std::function<void()>>> queue;
    Services services{sandbox.path(), dealer,
                      [this](auto work, auto done) { queue.emplace_back(std::move(work), std::move(done)); },
                      support::kCheapHashing};
    int hashed = 0;
    // Signing up needs a hash too, so the hasher must run before the answer holds an email. The
    // counter is then reset, so that tests count only their own hashes.
    const std::string email = [this] {
        const auto account = send("sign-up", signUpBody("Ann"), "192.0.2.9");
        runHasher();
        hashed = 0;
        return (*account)["email"].asString();
    }();
};

TEST_F(HasherQueueTest, AFloodFromOneAddressIsHashedOnlyUntilItsFailuresCount) {
    std::vector<std::shared_ptr<Answer>> guesses;
    for (int i = 0; i < 400; ++i) guesses.push_back(send("log-in", logInBody(email, "a guess"), "192.0.2.7"));
    // Of the 400 guesses one goes to the hasher and kWaitingHashesPerAddress wait; the rest are
    // refused at once, before any hash is done.
    EXPECT_EQ(std::ranges::count(guesses, 429, [](const auto& answer) { return answer->status; }),
              400 - 1 - kWaitingHashesPerAddress)
        << "beyond those that may wait";
    EXPECT_EQ(queue.size(), 1U) << "one at the hasher";
    const auto player = send("log-in", logInBody(email), "192.0.2.8");
    EXPECT_EQ(queue.size(), 2U) << "the player's password waits behind none of them";

    runHasher();
    // One hash for the player and five for the guesser. The fifth failure reaches the limit, so
    // the guesses still waiting are refused without being hashed.
    EXPECT_EQ(hashed, 1 + 5) << "the refused were never hashed";
    EXPECT_EQ(player->status, 200);
    EXPECT_EQ(std::ranges::count(guesses, 401, [](const auto& answer) { return answer->status; }), 5);
}

TEST_F(HasherQueueTest, WhileTheHashersAreBusyElsewhereAsManyWaitAsTheLimitSays) {
    // One request from each of these addresses takes up every place at the hasher. None of the 400
    // guesses can start, so the count below lacks the 1 subtracted in the test before.
    for (int address = 0; address < static_cast<int>(HashCost().atOnce); ++address)
        send("log-in", logInBody(email, "a guess"), "198.51.100." + std::to_string(address));
    std::vector<std::shared_ptr<Answer>> guesses;
    for (int i = 0; i < 400; ++i) guesses.push_back(send("log-in", logInBody(email, "a guess"), "192.0.2.7"));
    EXPECT_EQ(std::ranges::count(guesses, 429, [](const auto& answer) { return answer->status; }),
              400 - kWaitingHashesPerAddress);
}

TEST_F(HasherQueueTest, APlayerWaitsBehindNoGuessersPile) {
    constexpr std::size_t kAtOnce = HashCost().atOnce;
    std::vector<std::shared_ptr<Answer>> guesses;
    // The guesses go round the addresses, so the first places at the hasher fall to different
    // ones. Five for each address is as many as are answered with 401 before refusals begin.
    for (int guess = 0; guess < 5; ++guess) {
        for (int address = 0; address < 60; ++address) {
            guesses.push_back(
                send("log-in", logInBody(email, "a guess"), "198.51.100." + std::to_string(address)));
        }
    }
    EXPECT_EQ(queue.size(), kAtOnce) << "one from each of the first addresses";
    const auto player = send("log-in", logInBody(email), "192.0.2.8");
    // The queue already holds kAtOnce hashes. When the first is done, the freed place goes to the
    // player, whose hash joins the end as number kAtOnce + 1.
    runHasher(kAtOnce + 1);
    EXPECT_EQ(player->status, 200) << "the first place free at the hasher went to the player";
    runHasher();
    EXPECT_EQ(std::ranges::count(guesses, 401, [](const auto& answer) { return answer->status; }), 300);
}

TEST_F(HasherQueueTest, CorrectLogInsAtOnceFromOneAddressAreAllLetIn) {
    std::vector<std::shared_ptr<Answer>> logIns;
    // Twelve is more than the five failures allowed, so these would not all pass if a log-in still
    // waiting counted as a failed one.
    for (int i = 0; i < 12; ++i) logIns.push_back(send("log-in", logInBody(email), "192.0.2.8"));
    runHasher();
    for (const auto& answer : logIns) EXPECT_EQ(answer->status, 200);
    // Status 0 means that the request is waiting for the hasher; a refusal would have set 429 at
    // once.
    EXPECT_EQ(send("log-in", logInBody(email), "192.0.2.8")->status, 0) << "and none counted as a failure";
}

TEST_F(AccountsTest, SecretsAreStoredHashedAndEmailsKeptPrivate) {
    services.restart();  // Which leaves everything in the one file.
    // The raw bytes of the database are searched, so a secret stored in any table would be found.
    const std::string stored = base::readFile(services.dataFolder() + "service.db").value();
    EXPECT_THAT(stored, HasSubstr("$argon2id$"));
    EXPECT_THAT(stored, Not(HasSubstr(std::string(kPassword))));
    EXPECT_THAT(stored, Not(HasSubstr(ann.token())));

    const Answer seenByBob = bob.post("users/1001");
    EXPECT_EQ(seenByBob["name"].asString(), "Ann");
    // The field is missing altogether for other players, not merely empty.
    EXPECT_FALSE(seenByBob["email"].exists());
}

TEST_F(AccountsTest, TokensSurviveARestartAndDieWithTheAccount) {
    bob.askFriendship(ann.id());
    link(bob, "facebook", "77");
    services.restart();
    // Deleting needs a valid token, so this success after the restart also shows that tokens are
    // kept across it.
    EXPECT_EQ(bob.post("users/delete").status, 200);
    EXPECT_EQ(bob.user().status, 401);
    EXPECT_EQ(ann.post("users/1002").status, 404);
    // Bob's open request goes with his account, and his social identity becomes free for Ann to
    // link.
    EXPECT_THAT(idsIn(ann, "friends/requests"), IsEmpty());
    EXPECT_EQ(link(ann, "facebook", "77").status, 200);
    // Bob had the highest id, the very one that taking the highest remaining id plus one would
    // give out again.
    EXPECT_GT(RemotePlayer(services).id(), bob.id()) << "an id is never given twice";
}

TEST_F(AccountsTest, AnUpdateLowersOrRefillsTheBalanceButRaisesItNoFurther) {
    // The rows build on one another, starting from 9,000. The result is the amount asked for, but
    // at most the larger of 3,000 and the current balance: from 10 Bob gets back to 2,000, and
    // from there 1,000,000 gives only 3,000.
    const std::pair<Chips, Chips> askedAndGot[] = {
        {9001, 9000}, {5000, 5000}, {10, 10}, {2000, 2000}, {1'000'000, 3000}};
    for (const auto& [asked, got] : askedAndGot) {
        EXPECT_EQ(bob.post("users", signUpBody("Robert", asked)).status, 200);
        EXPECT_EQ(bob.balance(), got) << asked;
    }
    EXPECT_EQ(bob.user()["name"].asString(), "Robert");
}

TEST_F(AccountsTest, AddedChipsArePositiveAndSaturate) {
    const auto add = [&](Chips amount) {
        return ann.post("users/add-chips", JsonObject().add("amount", amount));
    };
    EXPECT_EQ(add(0).status, 422);
    EXPECT_EQ(add(-1).status, 422);
    // Added to the 3,000 from sign-up, this no longer fits in 32 bits. The next amount would
    // overflow 64 bits if simply added, so the sum stops at kMostChips.
    EXPECT_EQ(add(5'000'000'000)["balance"].asInt64(), 5'000'003'000);
    EXPECT_EQ(add(std::numeric_limits<Chips>::max())["balance"].asInt64(), base::kMostChips);
}

TEST_F(AccountsTest, ASocialIdentityBelongsToTheFirstWhoLinksIt) {
    EXPECT_EQ(link(ann, "facebook", "77")["facebook_id"].asString(), "77");
    // Linking the same identity again to the same account succeeds and changes nothing; only
    // another account gets the conflict.
    EXPECT_EQ(link(ann, "facebook", "77")["id"].asInt(), ann.id());
    EXPECT_EQ(link(bob, "facebook", "77").status, 409);
    // An identity is the provider and the id together, so 77 at another provider is still free.
    EXPECT_EQ(link(bob, "apple", "77")["apple_id"].asString(), "77");
    EXPECT_EQ(link(bob, "facebook", "../77").status, 422);
    EXPECT_EQ(link(bob, "other", "77").status, 422);
    // Updating needs a link that the caller already has: Ann's exists, while Bob gets 404 for an
    // identity that is not his.
    EXPECT_EQ(link(ann, "facebook", "77", "update-social-account-token").status, 200);
    EXPECT_EQ(link(bob, "facebook", "77", "update-social-account-token").status, 404);
}

TEST_F(AccountsTest, FriendshipTakesARequestAndItsAcceptance) {
    const auto annRejects = [&](const RemotePlayer& asker) {
        return ann.post("friends/reject", JsonObject().add("from_user_id", asker.id())).status;
    };
    RemotePlayer cy(services);
    EXPECT_EQ(ann.acceptFriendship(bob.id()), 404);
    EXPECT_EQ(ann.askFriendship(ann.id()), 422);
    EXPECT_EQ(ann.askFriendship(kRobotId), 404);
    // Bob asks twice, and both requests succeed, but he is listed once and keeps his place before
    // Cy.
    for (RemotePlayer* asker : {&bob, &cy, &bob}) EXPECT_EQ(asker->askFriendship(ann.id()), 200);
    EXPECT_THAT(idsIn(ann, "friends/requests"), ElementsAre(bob.id(), cy.id()));
    // This list includes people who have only been asked; friends/friends holds just the accepted
    // ones.
    EXPECT_THAT(idsIn(bob, "friends"), ElementsAre(ann.id()));
    EXPECT_THAT(idsIn(bob, "friends/friends"), IsEmpty());

    EXPECT_EQ(ann.acceptFriendship(bob.id()), 200);
    // Accepting again is harmless, and rejecting someone already accepted also answers 200 without
    // ending the friendship.
    EXPECT_EQ(ann.acceptFriendship(bob.id()), 200);
    EXPECT_EQ(annRejects(cy), 200);
    EXPECT_EQ(annRejects(bob), 200);
    EXPECT_THAT(idsIn(ann, "friends/requests"), IsEmpty());
    EXPECT_THAT(idsIn(ann, "friends/friends"), ElementsAre(bob.id()));
    EXPECT_THAT(idsIn(bob, "friends/friends"), ElementsAre(ann.id()));
    // The leaderboard includes the player who asks; Bob with 9,000 stands before Ann with 3,000.
    EXPECT_THAT(idsIn(ann, "friends/leaderboard"), ElementsAre(bob.id(), ann.id()));
}

TEST_F(AccountsTest, PresenceFollowsRequestsAndSeats) {
    const auto bobsStatus = [&] {
        // Ann does the looking, so the check itself is no request by Bob. The default of -1 keeps
        // a missing field apart from a real 0.
        const Answer user = ann.post("users/1002");
        return std::pair(user["status"]["status"].asInt(-1),
                         user["status"]["chinese_poker_game_id"].asInt(-1));
    };
    // After 601 seconds without a request Bob's status is 0; his own request brings it to 1, and a
    // seat to 2 together with the table's id.
    pass(601);
    EXPECT_EQ(bobsStatus(), std::pair(0, 0));
    bob.post("statuses", JsonObject().add("game_id", 0));
    EXPECT_EQ(bobsStatus(), std::pair(1, 0));
    const TableId table = bob.findTable();
    bob.sit(table, 0);
    EXPECT_EQ(bobsStatus(), std::pair(2, table));
    bob.quit();
    EXPECT_EQ(bobsStatus(), std::pair(1, 0));
}

TEST_F(AccountsTest, ADatabaseOfALaterVersionIsLeftAlone) {
    // SQLite keeps this number in the database file, so the next opening reads 99 and must throw
    // instead of changing the schema.
    openDatabase(sandbox.path()).runScript("PRAGMA user_version = 99");
    EXPECT_THAT([&] { openDatabase(sandbox.path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("later version")));
}

}  // namespace
}  // namespace service
