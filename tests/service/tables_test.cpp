/*
 * Plays at the tables through the service's own requests, with a clock moved by hand and, where
 * needed, a stacked deck. A deal runs from the shuffle through betting and arranging to its
 * result, and after twelve deals comes a rest. The tests check who may do what in which phase,
 * when chips move between seat and account, and what survives a kill, a stop or a damaged record.
 * Several of them open the service's database beside it, to look behind its answers or to break
 * something. Newcomers wait for the next deal, so many tests first play one to its end.
 */
#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <set>

#include "base/time_stamp.h"
#include "rules/card_notation.h"
#include "rules/house_rules.h"
#include "service/api/user_document.h"
#include "service/fixture.h"
#include "service/limits.h"
#include "service/storage/schema.h"
#include "service/tables/card_room.h"
#include "service/tables/table_record.h"

namespace service {
namespace {

using Ending = support::LocalServices::Ending;

// Three aces in front beat the pair of twos in the middle, so the hand is mis-set and loses three
// points, whatever the banker holds, unless he is mis-set too.
const poker::CardList kMisSet = poker::cards("As Ah Ac / 2s 2h 5s 7h 9c / 3s 4h 8c Td Kd");
// Threes, fours, sixes, jacks, queens and kings, with an odd two. The face cards rule out
// NO_FACE_CARDS, which a test below declares in vain.
const poker::CardList kSixPairs = poker::cards("3h 3c 4s / 4c 6s 6h Js Jh / Qs Qh Ks Kh 2d");

/// Ann sits at seat 1 with her 3,000 chips, and the first deal is being shuffled. A robot is its banker.
class Tables : public ServiceTest {
protected:
    // Ann is at the table before Bob looks at it. He only watches, so he can read the table
    // without having a part in the deal.
    Tables() {
        EXPECT_EQ(ann.sit(table, 1), 200);
        bob.watch(table);
    }

    // Lets both take their turns second by second, for at most 100 s. The phase is read again
    // before each turn and before the clock moves, so that the play stops at the start of the
    // phase. If the phase is there already, nothing happens.
    void playUntil(Phase phase) {
        for (int second = 0; second < 100 && ann.phase() != phase; ++second) {
            for (RemotePlayer* player : {&ann, &bob}) {
                if (ann.phase() != phase) player->takeTurn();
            }
            if (ann.phase() != phase) pass(1);
        }
        ASSERT_EQ(ann.phase(), phase);
    }

    // Goes by way of the result, since playUntil(WAIT_BET) alone would stay where it is during a
    // betting phase. Those who waited for a seat have it afterwards.
    void playToNextBets() {
        playUntil(Phase::CLOSE_BANKER);
        playUntil(Phase::WAIT_BET);
    }

    /// Ann loses three times that much.
    void misSetWithBet(Chips amount) {
        // The lists go by seat: the first is left empty, the second is for Ann at seat 1. The deck
        // must be stacked before the cards are dealt.
        services.dealer().stack({{{}, kMisSet}});
        playUntil(Phase::WAIT_BET);
        ASSERT_EQ(ann.bet(amount), 200);
        ASSERT_EQ(ann.arrange(kMisSet), 200);
    }

    // Pins the end to within half a second: the phase must still be there just before the time and
    // gone once it is reached. The caller has to know how much of the phase is left.
    void expectPhaseToLast(Phase phase, double seconds) {
        pass(seconds - 0.5);
        EXPECT_EQ(ann.phase(), phase);
        pass(0.5);
        EXPECT_NE(ann.phase(), phase);
    }

    std::vector<std::int64_t> seats(std::string_view member) {
        return numbersOf(ann.table()["chinese_poker_player_sessions"], member);
    }

    // Gives the body as it was sent, so that two documents can be compared to the letter. The
    // callback writes to a local, which relies on get-game being answered before send returns.
    std::string textFor(const RemotePlayer& viewer) {
        std::string text;
        services.send("chinese-poker-games/get-game", JsonObject().add("game_id", table).text(),
                      viewer.token(), [&](Response response) { text = response.body; });
        return text;
    }

    std::int64_t stamp() { return base::parseTimeStamp(ann.table()["updated_at"].asString()).value(); }

    int adjust(Chips chips) { return ann.act("adjust-balance", JsonObject().add("balance", chips)); }

    RemotePlayer ann{services, "Ann"};
    RemotePlayer bob{services, "Bob", 20'000};
    // Found by way of Ann, so she must be declared above it.
    const TableId table = ann.findTable();
};

TEST_F(Tables, RobotsFillTheOtherSeatsAndGiveWayAtTheNextDeal) {
    EXPECT_THAT(seats("user_id"), ElementsAre(kRobotId, ann.id(), kRobotId, kRobotId));
    EXPECT_EQ(seatAt(ann.table(), 0)["user"]["name"].asString(), "Robot");
    EXPECT_EQ(seatAt(ann.table(), 0)["user"]["avatar_index"].asInt(), 100);

    // One chip short of the 1,000 that a seat takes, and exactly enough.
    RemotePlayer poor(services, "Poor", 999), late(services, "Late", 1000);
    EXPECT_EQ(poor.sit(table, 2), 403);
    EXPECT_EQ(bob.sit(table, 1), 409);
    EXPECT_EQ(bob.sit(table, 4), 422);
    EXPECT_EQ(bob.sit(table, 2), 200);
    // A repeated request is granted again, since the client may have missed the first answer.
    // Asking for a different seat while waiting is a conflict.
    EXPECT_EQ(bob.sit(table, 2), 200);
    EXPECT_EQ(bob.sit(table, 3), 409);
    EXPECT_EQ(late.sit(table, 2), 409);
    EXPECT_EQ(late.sit(table, 3), 200);
    // Late was rich enough when he asked, but not when the next deal starts. He is dropped then,
    // and a robot keeps seat 3.
    services.setBalance(late.id(), 999);
    EXPECT_EQ(seatAt(ann.table(), 2)["waiting_user"]["name"].asString(), "Bob");
    // Bob has been promised the seat but does not hold it yet, so he may not bet.
    EXPECT_EQ(bob.bet(50), 403);

    playToNextBets();
    EXPECT_THAT(seats("user_id"), ElementsAre(kRobotId, ann.id(), bob.id(), kRobotId));
    // Bob owns 20,000, but a seat at this table takes 10,000 at most.
    EXPECT_EQ(seats("balance")[2], 10'000);
    EXPECT_TRUE(seatAt(ann.table(), 3)["waiting_user"].isNull());
}

TEST_F(Tables, TheChosenTableIsOnesOwnOrHasCompanyAndIsNeverAnExceptedOne) {
    const auto choose = [&](RemotePlayer& player, JsonObject body) {
        return player.post("chinese-poker-games/get-id", body.add("table_scheme_id", 0))["game_id"].asInt();
    };
    // The single id and the list of ids further down are both understood. With Ann's table
    // excepted, a new one has to be opened.
    const TableId second = choose(bob, JsonObject().add("except_game_id", table));
    EXPECT_NE(second, table);
    // The table where Ann sits is preferred to the empty one.
    EXPECT_EQ(bob.findTable(), table);
    EXPECT_EQ(choose(bob, JsonObject().add("except_game_ids", std::vector{table, second, second + 1})),
              second + 1)
        << "an id that no table has is no reason to skip one";
    EXPECT_GT(bob.findTable(1), second);

    // Seated at the second table, Bob is led back there, although Ann's has company too.
    bob.sit(second, 0);
    EXPECT_EQ(bob.findTable(), second);
    const Answer lobby = bob.post("chinese-poker-games/index", JsonObject().add("table_scheme_id", 0));
    // Leaves out the empty table that the third choice opened, and the one of the other scheme.
    EXPECT_THAT(numbersOf(lobby.root(), "id"), ElementsAre(table, second));
    EXPECT_THAT(numbersOf(lobby.root().at(1)["users"], "user_id"),
                ElementsAre(bob.id(), kRobotId, kRobotId, kRobotId));

    RemotePlayer cy(services), di(services), ed(services);
    // With Ann, these three take up the four seats of the first table, so that Ed has to be sent
    // elsewhere.
    bob.sit(table, 0);
    cy.sit(table, 2);
    di.sit(table, 3);
    ed.watch(ed.findTable());
    EXPECT_EQ(ed.table()["id"].asInt(), second);
    EXPECT_EQ(ed.phase(), Phase::WAIT_PLAYER) << "Bob left it by sitting down elsewhere";
}

TEST_F(Tables, EveryPhaseRunsOutAndTheSilentAreStoodUp) {
    expectPhaseToLast(Phase::SHUFFLE, 1);
    expectPhaseToLast(Phase::WAIT_BET, poker::kBetting.servedSeconds());
    // Whoever stays silent plays for the least bet.
    EXPECT_EQ(seats("bet")[1], 50);
    expectPhaseToLast(Phase::SET_UP_CARD, poker::kArranging.servedSeconds());
    // Cards left untouched are arranged by the service, and not in a way that counts as mis-set.
    EXPECT_EQ(seats("is_mis_set")[1], 0);
    // Read while the result is still shown, as Ann loses her seat when it ends.
    const Chips won = seats("amount_won")[1];
    expectPhaseToLast(Phase::CLOSE_BANKER, 45);

    EXPECT_EQ(ann.phase(), Phase::WAIT_PLAYER);
    EXPECT_TRUE(seatAt(ann.table(), 1)["is_empty"].asBool());
    EXPECT_EQ(ann.balance(), 3000 + won);
}

TEST_F(Tables, ABetMustFitTheStakesAndTheSeat) {
    EXPECT_EQ(ann.bet(50), 409);
    playUntil(Phase::WAIT_BET);
    // The stakes run from 50 to 1,000, so these lie just outside the range or make no sense as a
    // bet.
    for (const Chips amount : {-50, 0, 49, 1001}) EXPECT_EQ(ann.bet(amount), 422) << amount;
    // With 400 chips the seat sets the bound, although the stakes would allow 401.
    services.setBalance(ann.id(), 400);
    EXPECT_EQ(ann.bet(401), 422);
    services.setBalance(ann.id(), 3000);
    EXPECT_EQ(ann.bet(400), 200);

    const std::string accepted = textFor(ann);
    // The same bet again is a repeat and changes nothing, not even the time stamp; another amount
    // would change a confirmed bet and is refused.
    EXPECT_EQ(ann.bet(400), 200);
    EXPECT_EQ(ann.bet(50), 409);
    EXPECT_EQ(textFor(ann), accepted);

    playToNextBets();
    // The bank has moved on to Ann's seat. A banker bets nothing, so 0 is the one amount she may
    // confirm.
    EXPECT_EQ(ann.table()["banker_position"].asInt(), 1);
    EXPECT_EQ(ann.bet(50), 422);
    EXPECT_EQ(ann.bet(0), 200);
}

TEST_F(Tables, AnArrangementMustBeTheCardsDealtAndItsNaturalMustHold) {
    using enum poker::NaturalType;
    services.dealer().stack({{{}, kSixPairs}});
    playUntil(Phase::SET_UP_CARD);
    // One copy gets a card twice in place of another, the second lacks its last card. Together
    // with foreign cards and an empty list, they must be told apart from the hand dealt.
    poker::CardList twice = kSixPairs, twelve = kSixPairs;
    twice[0] = twice[1];
    twelve.pop_back();
    for (const poker::CardList& wrong : {kMisSet, twice, twelve, {}}) EXPECT_EQ(ann.arrange(wrong), 422);
    EXPECT_EQ(ann.arrange(kSixPairs, NO_FACE_CARDS), 422);
    EXPECT_EQ(ann.arrange(kSixPairs, poker::NaturalType{8}), 422);

    EXPECT_EQ(ann.arrange(kSixPairs, SIX_PAIRS), 200);
    EXPECT_EQ(seats("natural_type")[1], 3);
    // The same cards without the natural are a different arrangement, and the first one stands.
    EXPECT_EQ(ann.arrange(kSixPairs), 409);
    playUntil(Phase::SET_UP_CARD);
    EXPECT_EQ(ann.arrange(kSixPairs, SIX_PAIRS), 200) << "a repeat, even a deal late";
    // The late repeat was answered but not applied to the new cards, which would have ended the
    // phase.
    EXPECT_EQ(ann.phase(), Phase::SET_UP_CARD);
    // Three points for the natural at a bet of 50 add 150 to the 3,000.
    EXPECT_EQ(ann.balance(), 3150);
}

TEST_F(Tables, CardsAndEmailsAreShownToTheirOwnersAlone) {
    const auto cardCounts = [](RemotePlayer& viewer) {
        const Answer document = viewer.table();
        std::vector<std::size_t> counts;
        for (int position = 0; position < kSeatCount; ++position)
            counts.push_back(seatAt(document, position)["cards"].size());
        return counts;
    };
    playUntil(Phase::WAIT_BET);
    // Nobody has cards during the betting, Ann included.
    EXPECT_THAT(cardCounts(ann), ElementsAre(0, 0, 0, 0));
    playUntil(Phase::SET_UP_CARD);
    EXPECT_THAT(cardCounts(ann), ElementsAre(0, 13, 0, 0));
    EXPECT_THAT(cardCounts(bob), ElementsAre(0, 0, 0, 0));
    // The rows' values would give the cards away, so they stay hidden with them until the result.
    EXPECT_EQ(seatAt(bob.table(), 0)["hands"].size(), 0u);
    playUntil(Phase::CLOSE_BANKER);
    EXPECT_THAT(cardCounts(bob), ElementsAre(13, 13, 13, 13));
    EXPECT_EQ(seatAt(bob.table(), 0)["hands"].size(), 3u);

    const std::string email = ann.user()["email"].asString();
    // That Ann sees her own e-mail shows that the check on Bob's view looks for something that is
    // really there.
    EXPECT_THAT(textFor(ann), testing::HasSubstr(email));
    EXPECT_THAT(textFor(bob), testing::Not(testing::HasSubstr(email)));
}

TEST_F(Tables, AccountsChangeAtTheScoringWhileTheDocumentStandsStill) {
    // Three points at a bet of 200 make the 600 that Ann loses.
    misSetWithBet(200);
    EXPECT_EQ(ann.balance(), 2400);
    // The table shows the chips from before the deal, with the loss beside them, until the next
    // deal starts. The account is 600 lower already.
    EXPECT_EQ(seats("balance")[1], 3000);
    EXPECT_EQ(seats("amount_won")[1], -600);
    EXPECT_EQ(seats("is_mis_set")[1], 1);
    EXPECT_EQ(seatAt(ann.table(), 1)["user"]["balance"].asInt64(), 3000);

    const std::string scored = textFor(ann);
    // Time, a newcomer, a changed account and a mark from somebody not dealt in: none of these may
    // alter the result on show.
    pass(5);
    bob.sit(table, 2);
    services.setBalance(ann.id(), 5000);
    EXPECT_EQ(bob.settle(), 200);
    EXPECT_EQ(textFor(ann), scored);

    // Ann is the one person in the deal, so her mark ends the wait. The second call is a repeat
    // and does no harm.
    EXPECT_EQ(ann.settle(), 200);
    EXPECT_EQ(ann.settle(), 200);
    EXPECT_EQ(ann.phase(), Phase::SHUFFLE);
    // The seat goes on with what the deal left it, 3,000 - 600, and does not follow the account up
    // to 5,000.
    EXPECT_EQ(seats("balance")[1], 2400);
    EXPECT_EQ(ann.balance(), 5000);
}

TEST_F(Tables, ASeatsChipsArePartOfTheBalance) {
    // A seat takes at least 1,000 and no more than its owner has, here 3,000.
    EXPECT_EQ(adjust(999), 422);
    EXPECT_EQ(adjust(3001), 422);
    EXPECT_EQ(adjust(2000), 200);
    // Setting chips aside for the seat takes nothing out of the account.
    EXPECT_EQ(ann.balance(), 3000);
    // The account drops below the 2,000 on the seat, so the seat must follow; otherwise it could
    // lose chips that do not exist.
    services.setBalance(ann.id(), 1500);
    EXPECT_EQ(seats("balance")[1], 1500);
    EXPECT_EQ(seats("buy_in")[1], 1500);

    services.setBalance(ann.id(), 50'000);
    // Even a rich account may not bring more than 10,000 to this table.
    EXPECT_EQ(adjust(10'001), 422);
    playUntil(Phase::SET_UP_CARD);
    EXPECT_EQ(adjust(1000), 409);
}

TEST_F(Tables, TheChipsAtStakeAreNotTheAccountsToLowerUntilTheScoring) {
    // Posts the profile with a balance of 0, the way a client asks to have its chips changed.
    const auto wishForNothing = [&] { return bob.post("users", support::signUpBody("Bob", 0)); };
    bob.sit(table, 2);
    // Bob is not in this first deal. Its cards must be out before the deck is stacked, or the
    // stacked hand would be used up too early.
    playUntil(Phase::SET_UP_CARD);
    services.dealer().stack({{{}, {}, kMisSet}});
    playToNextBets();
    ASSERT_EQ(bob.bet(50), 200);

    for (const char* moment : {"with his bet confirmed", "with his cards dealt"}) {
        const Answer kept = wishForNothing();
        // Of Bob's 20,000 the half on his seat is at stake. The wish for 0 therefore takes the
        // account down to 10,000 and no further.
        EXPECT_EQ(kept["balance"].asInt64(), 10'000) << moment;
        EXPECT_EQ(kept["chips_at_stake"].asInt64(), 10'000) << moment;
        EXPECT_EQ(seats("balance")[2], 10'000) << moment;
        // Moves the deal on: Ann's bet was the last one missing, so the cards are dealt. In the
        // second round she hands in her arrangement.
        ann.takeTurn();
    }
    ASSERT_EQ(bob.arrange(kMisSet), 200);
    ASSERT_EQ(ann.phase(), Phase::CLOSE_BANKER);
    EXPECT_EQ(seats("amount_won")[2], -150);
    // The three points at a bet of 50 are taken from what was kept, 10,000 - 150.
    EXPECT_EQ(bob.balance(), 9850);

    EXPECT_EQ(wishForNothing()["balance"].asInt64(), 0);
    // With nothing at stake the member is left out of the answer altogether.
    EXPECT_FALSE(wishForNothing()["chips_at_stake"].exists());
    EXPECT_EQ(bob.post("users", support::signUpBody("Bob", 3000))["balance"].asInt64(), 3000);
}

TEST_F(Tables, AnAccountEmptiedBeforeTheDealIsNotDealtIn) {
    bob.sit(table, 2);
    playToNextBets();
    // Bob has not bet yet, so his chips are not held and the account can go down to nothing. A
    // robot takes over his seat at once.
    EXPECT_EQ(bob.post("users", support::signUpBody("Bob", 0))["balance"].asInt64(), 0);
    EXPECT_EQ(seats("user_id")[2], kRobotId) << "he could only have won";
    playUntil(Phase::CLOSE_BANKER);
    EXPECT_EQ(bob.balance(), 0);
}

TEST_F(Tables, ABrokeSeatIsToppedUpFromTheAccount) {
    adjust(1000);
    // Three points would cost 3,000, but the seat holds 1,000 and can lose no more.
    misSetWithBet(1000);
    ann.settle();
    EXPECT_EQ(ann.balance(), 2000);
    EXPECT_EQ(seats("balance")[1], 1000);
    // The first 1,000 and the second that replaced it both count as bought in.
    EXPECT_EQ(seats("buy_in")[1], 2000);
}

TEST_F(Tables, ABrokeAccountIsStoodUp) {
    bob.sit(table, 2);
    // Here the whole account is on the seat, so the three points take all 3,000 and nothing is
    // left for another deal.
    misSetWithBet(1000);
    ann.settle();
    EXPECT_EQ(ann.balance(), 0);
    EXPECT_THAT(seats("user_id"), ElementsAre(kRobotId, kRobotId, bob.id(), kRobotId));
}

TEST_F(Tables, QuittingIsFreeUntilTheCardsAreDealt) {
    bob.sit(table, 2);
    playToNextBets();
    const Chips before = ann.balance();
    // A confirmed bet does not bind him yet: he leaves before the deal and keeps his 20,000.
    bob.bet(1000);
    EXPECT_EQ(bob.quit(), 200);
    EXPECT_EQ(seats("user_id")[2], kRobotId);

    playUntil(Phase::SET_UP_CARD);
    EXPECT_EQ(ann.quit(), 200);
    EXPECT_EQ(ann.phase(), Phase::WAIT_PLAYER);
    // Ann left with cards in hand. The deal was scored without her, and her account took the
    // result.
    EXPECT_NE(ann.balance(), before);
    EXPECT_EQ(bob.balance(), 20'000);

    // Quitting without a seat, or at a table that does not exist, is granted as well, since the
    // wish is already fulfilled.
    EXPECT_EQ(ann.quit(), 200);
    ann.watch(4711);
    EXPECT_EQ(ann.quit(), 200);
}

TEST_F(Tables, ADeletedAccountsHandIsPlayedOut) {
    bob.sit(table, 2);
    playToNextBets();
    playUntil(Phase::SET_UP_CARD);
    ASSERT_EQ(bob.post("users/delete").status, 200);
    // Ann's arrangement is enough to end the phase, so the deal does not wait for the account that
    // is gone.
    ann.takeTurn();
    EXPECT_EQ(ann.phase(), Phase::CLOSE_BANKER);
    ann.settle();
    EXPECT_THAT(seats("user_id"), ElementsAre(kRobotId, ann.id(), kRobotId, kRobotId));
}

TEST_F(Tables, AnAccountDeletedWithCardsInHandIsChargedForThemFirst) {
    // Four people and no robot: what Bob loses must turn up in three real accounts, so the books
    // can be checked to the chip.
    RemotePlayer cy(services, "Cy"), di(services, "Di");
    bob.sit(table, 0);
    cy.sit(table, 2);
    di.sit(table, 3);
    playUntil(Phase::SET_UP_CARD);
    // Stacked with the first deal's cards already out, so it applies to the next, in which Bob has
    // seat 0.
    services.dealer().stack({{kMisSet}});
    playToNextBets();
    ASSERT_EQ(bob.bet(1000), 200);
    playUntil(Phase::SET_UP_CARD);
    ASSERT_EQ(bob.arrange(kMisSet), 200);

    Database database = openDatabase(services.dataFolder());
    // The trigger belongs to the database, so it also books the changes made through the service's
    // own connection. The table outlives the user's row, whose balance could not be read
    // afterwards.
    database.runScript(
        "CREATE TABLE ledger (user_id INTEGER, change INTEGER);"
        "CREATE TRIGGER booking AFTER UPDATE OF balance ON users BEGIN "
        "INSERT INTO ledger VALUES (new.id, new.balance - old.balance); END");
    ASSERT_EQ(bob.post("users/delete").status, 200);
    // To the outside the account is gone at once: its token no longer works and others cannot find
    // it. Its row stays until the deal is scored.
    EXPECT_EQ(bob.user().status, 401);
    EXPECT_EQ(ann.post("users/" + std::to_string(bob.id())).status, 404);

    for (RemotePlayer* player : {&ann, &cy, &di}) player->takeTurn();
    ASSERT_EQ(ann.phase(), Phase::CLOSE_BANKER);
    const auto count = [&](Sql sql, UserId user) { return database.first(sql, {user}, &Row::int64).value(); };
    // Three points at a bet of 1,000. The charge was booked before the row was deleted, and the
    // others received exactly as much.
    EXPECT_EQ(count("SELECT SUM(change) FROM ledger WHERE user_id = ?", bob.id()), -3000);
    EXPECT_EQ(count("SELECT SUM(change) FROM ledger WHERE user_id <> ?", bob.id()), 3000);
    EXPECT_EQ(count("SELECT COUNT(*) FROM users WHERE id = ?", bob.id()), 0) << "gone once scored";
}

TEST_F(Tables, ADealThatCannotBeBookedMovesNoChipsUntilItCan) {
    bob.sit(table, 2);
    playToNextBets();
    playUntil(Phase::SET_UP_CARD);
    const Chips before = ann.balance();
    Database database = openDatabase(services.dataFolder());
    // RAISE(FAIL) stops the statement but keeps what was changed before it. Ann's balance can stay
    // as it was only if the service takes the whole booking back.
    database.runScript(
        "CREATE TRIGGER trouble BEFORE UPDATE ON users WHEN old.name = 'Bob' BEGIN SELECT RAISE(FAIL, 'disk "
        "full'); END");
    pass(poker::kArranging.servedSeconds());
    // The time for arranging is over, but the phase may not end before the chips have moved.
    EXPECT_EQ(ann.phase(), Phase::SET_UP_CARD);
    EXPECT_EQ(ann.balance(), before);

    database.runScript("DROP TRIGGER trouble");
    // The booking is tried again as the clock goes on, so one more second is enough once the
    // trigger is gone.
    pass(1);
    EXPECT_EQ(ann.phase(), Phase::CLOSE_BANKER);
    EXPECT_EQ(ann.balance(), before + seats("amount_won")[1]);
}

TEST_F(Tables, AfterTwelveDealsItRestsAndStartsAfresh) {
    // With the whole account on the seat, there is nothing to top up from, and gains and losses
    // show alike in both.
    services.setBalance(ann.id(), 10'000);
    adjust(10'000);
    playUntil(Phase::WAIT_OTHER_PLAYERS);
    // The index counts from 0, so 11 is the twelfth deal.
    EXPECT_EQ(ann.table()["game_index"].asInt(), 11);
    EXPECT_EQ(seats("balance")[1] - seats("buy_in")[1], ann.balance() - 10'000);
    EXPECT_NE(seats("balance"), seats("buy_in"));

    expectPhaseToLast(Phase::WAIT_OTHER_PLAYERS, 20);
    EXPECT_EQ(ann.table()["game_index"].asInt(), 0);
    EXPECT_EQ(seats("user_id")[1], ann.id());
    // A new round of deals starts its reckoning from the chips now on the seats.
    EXPECT_EQ(seats("balance"), seats("buy_in"));
}

TEST_F(Tables, EveryChangeAndEveryRestartBringsALaterTime) {
    std::int64_t last = stamp();
    // Stores the present time and compares the one before with it, so that the calls form a chain
    // of rising times.
    const auto expectLater = [&] { EXPECT_LT(std::exchange(last, stamp()), stamp()); };
    bob.sit(table, 2);
    expectLater();
    bob.quit();
    expectLater();
    playUntil(Phase::SET_UP_CARD);
    expectLater();

    // After a kill the service cannot know whether clients saw times later than those it wrote,
    // yet must go beyond them.
    for (const Ending ending : {Ending::Kill, Ending::Stop}) {
        services.restart(ending);
        expectLater();
    }
    EXPECT_EQ(ann.phase(), Phase::SET_UP_CARD);
    EXPECT_THAT(seats("user_id"), ElementsAre(kRobotId, ann.id(), kRobotId, kRobotId));
    EXPECT_EQ(ann.balance(), 3000);
}

TEST_F(Tables, ARestartWhileTheResultIsShownKeepsItsTimeAndTheSettledMarks) {
    // Two people in the deal: Ann marks the result as seen and Bob does not, which keeps it on
    // show through the restarts.
    ASSERT_EQ(bob.sit(table, 2), 200);
    playToNextBets();
    playUntil(Phase::CLOSE_BANKER);
    ASSERT_EQ(ann.settle(), 200);
    const std::int64_t shown = stamp();
    const std::string seen = essenceOf(ann.table());

    // Clients drop a document whose time they hold: a later one would show them the deal once more.
    for (const Ending ending : {Ending::Kill, Ending::Stop}) {
        services.restart(ending);
        EXPECT_EQ(ann.phase(), Phase::CLOSE_BANKER);
        EXPECT_EQ(stamp(), shown);
        EXPECT_EQ(essenceOf(ann.table()), seen);
    }

    // Ann's mark has come through both restarts, so Bob's is the last that the deal waits for.
    ASSERT_EQ(bob.settle(), 200);
    EXPECT_EQ(ann.phase(), Phase::SHUFFLE);
    EXPECT_GT(stamp(), shown);
}

TEST_F(Tables, ADamagedRecordLeavesOnlyItsTableEmpty) {
    playUntil(Phase::WAIT_BET);
    const TableId other = bob.findTable(1);
    ASSERT_EQ(bob.sit(other, 0), 200);
    {
        // The block closes this connection before the service is started again.
        Database database = openDatabase(services.dataFolder());
        // Valid JSON with a phase but without the rest of a deal, so reading it as text succeeds
        // and taking it up must fail.
        database.run("UPDATE card_tables SET play = '{\"phase\":6}' WHERE id = ?", {table});
    }
    services.restart();
    EXPECT_EQ(ann.phase(), Phase::WAIT_PLAYER);
    EXPECT_EQ(ann.balance(), 3000);
    EXPECT_EQ(seatAt(bob.table(), 0)["user_id"].asInt(), bob.id());
}

/// A deal of two people, Ann the banker and Bob, where Ann has set up her cards and Bob has not; Cy has
/// never sat down.
class DamagedRecords : public Tables {
protected:
    // A constructor cannot use the ASSERT macros, so this expects instead. Bob's missing
    // arrangement keeps the phase open while a test changes the record.
    DamagedRecords() {
        EXPECT_EQ(bob.sit(table, 2), 200);
        playToNextBets();
        playUntil(Phase::SET_UP_CARD);
        ann.takeTurn();
    }

    /// Changes the table's record behind the service's back, as a broken disk or a careless hand would.
    void damage(const std::function<void(Table::Record&)>& change) {
        // Reads the record, changes it and writes it back with the service's own functions, so
        // that the damage lies in the values and not in the form. The tests restart the service
        // afterwards, which makes it read the record.
        Database database = openDatabase(services.dataFolder());
        const std::string text =
            database.first("SELECT play FROM card_tables WHERE id = ?", {table}, &Row::text).value();
        std::optional<Table::Record> record = readRecord(text);
        ASSERT_TRUE(record.has_value());
        change(*record);
        database.run("UPDATE card_tables SET play = ? WHERE id = ?", {writeRecord(*record), table});
    }

    /// With every account's e-mail and provider ids copied into its seat, and no time of writing.
    void writeAsEarlierVersions() {
        Database database = openDatabase(services.dataFolder());
        std::string text =
            database.first("SELECT play FROM card_tables WHERE id = ?", {table}, &Row::text).value();
        const std::string written = "\"written_at\":";
        const std::size_t at = text.find(written);
        ASSERT_NE(at, std::string::npos);
        // Removes the name, its value and the comma behind it, so that the rest is still valid
        // JSON.
        text.erase(at, text.find(',', at) + 1 - at);
        const std::string created = "\"created_at\":";
        const std::string copied = R"("email":"an@old.invalid","facebook_id":"","apple_id":"",)";
        // After the insertion the name found stands copied.size() further on. The search goes on
        // one character beyond that, or it would find the same place for ever.
        for (auto next = text.find(created); next != std::string::npos;
             next = text.find(created, next + copied.size() + 1)) {
            text.insert(next, copied);
        }
        database.run("UPDATE card_tables SET play = ? WHERE id = ?", {text, table});
    }

    std::map<UserId, Chips> balances() {
        return {{ann.id(), ann.balance()}, {bob.id(), bob.balance()}, {cy.id(), cy.balance()}};
    }

    /// Whether Ann may sit at another table, as she may not while her chips are at stake here.
    bool annIsFree() {
        const JsonObject body =
            JsonObject().add("table_scheme_id", 0).add("except_game_ids", std::vector<TableId>{table});
        return ann.sit(ann.post("chinese-poker-games/get-id", body)["game_id"].asInt(), 0) == 200;
    }

    /// How often the log says that a table was closed.
    static int closings(const std::string& log) {
        int count = 0;
        for (auto at = log.find("is closed"); at != std::string::npos; at = log.find("is closed", at + 1))
            ++count;
        return count;
    }

    RemotePlayer cy{services, "Cy"};
};

TEST_F(DamagedRecords, OnlyARecordTheServiceCouldHaveLeftIsTakenUpAndAnyOtherMovesNoChips) {
    // The largest number of the type, with which any sum would overflow. A check that adds first
    // and compares later would go wrong here.
    constexpr Chips kMost = std::numeric_limits<Chips>::max();
    const poker::TableScheme scheme(0);
    // Seat 1 is Ann, banker and done; seat 2 is Bob, still arranging; seats 0 and 3 are robots.
    // Every change yields a record that can be read but that no real deal leads to.
    const struct {
        const char* what;
        std::function<void(Table::Record&)> change;
    } cases[] = {
        {"a natural that the cards do not form",
         [](auto& record) {
             record.seats[1].hand.arrangement.natural = poker::NaturalType::THIRTEEN_UNIQUE_CARDS;
         }},
        {"a natural declared before the cards are set up",
         [](auto& record) { record.seats[2].hand.arrangement.natural = poker::NaturalType::SIX_PAIRS; }},
        {"the same cards in two seats",
         [](auto& record) { record.seats[2].hand.arrangement = record.seats[1].hand.arrangement; }},
        {"twelve cards", [](auto& record) { record.seats[2].hand.arrangement.cards.pop_back(); }},
        {"a seat given to an account that never sat there",
         [&](auto& record) { record.seats[3].user.id = cy.id(); }},
        {"another account in a person's seat", [&](auto& record) { record.seats[2].user.id = cy.id(); }},
        {"the same account in two seats", [](auto& record) { record.seats[3].user = record.seats[2].user; }},
        {"a bet above the seat's chips",
         [](auto& record) { record.seats[2].chips = record.seats[2].hand.bet - 1; }},
        {"a bet above the scheme's most",
         [&](auto& record) { record.seats[2].hand.bet = scheme.maxBet + 1; }},
        {"a huge bet", [](auto& record) { record.seats[3].hand.bet = 1'000'000'000'000'000; }},
        {"the banker's bet", [](auto& record) { record.seats[1].hand.bet = 50; }},
        {"chips above the balance", [&](auto& record) { record.seats[1].chips = ann.balance() + 1; }},
        {"chips of the largest number", [&](auto& record) { record.seats[3].chips = kMost; }},
        {"a time stamp of the largest number", [](auto& record) { record.updatedAt = kMost; }},
        {"a dealt seat emptied", [](auto& record) { record.seats[0] = {}; }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        const std::map<UserId, Chips> before = balances();
        // The balances are read before this, so that they show a booking made at any moment from
        // the restart on.
        damage(change);
        testing::internal::CaptureStderr();
        services.restart();
        EXPECT_EQ(ann.phase(), Phase::WAIT_PLAYER);
        EXPECT_THAT(seats("user_id"), ElementsAre(0, 0, 0, 0));
        // The time at which the deal would have been scored had it been taken up. The log line is
        // counted after that, so a table closed again and again would show.
        pass(poker::kArranging.servedSeconds());
        EXPECT_EQ(balances(), before);
        EXPECT_EQ(closings(testing::internal::GetCapturedStderr()), 1);
        EXPECT_TRUE(annIsFree());

        // Ann sits elsewhere after annIsFree(), and the table is empty. These steps build the
        // constructor's deal again, so that the next case finds the same seats.
        ASSERT_EQ(ann.sit(table, 1), 200);
        ASSERT_EQ(bob.sit(table, 2), 200);
        playToNextBets();
        playUntil(Phase::SET_UP_CARD);
        ann.takeTurn();
    }

    // The same deal, untouched and written as earlier versions did, goes on where it stood and pays as ever.
    const std::map<UserId, Chips> before = balances();
    writeAsEarlierVersions();
    services.restart();
    // The record holds a copied address, but the account is what counts, so the copy must not
    // show.
    EXPECT_EQ(seatAt(ann.table(), 1)["user"]["email"].asString(), ann.user()["email"].asString());
    playUntil(Phase::CLOSE_BANKER);
    const std::vector<std::int64_t> won = seats("amount_won");
    EXPECT_NE(won[2], 0);
    EXPECT_EQ(ann.balance(), before.at(ann.id()) + won[1]);
    EXPECT_EQ(bob.balance(), before.at(bob.id()) + won[2]);
}

TEST_F(DamagedRecords, StampsPastTheLastOneCloseTheTableAndStopThere) {
    const std::map<UserId, Chips> before = balances();
    {
        Database database = openDatabase(services.dataFolder());
        // The largest number leaves no later time to give out. Counting on from it would overflow
        // and make the table look older than it is.
        database.run("UPDATE card_tables SET stamped_until = ? WHERE id = ?",
                     {std::numeric_limits<std::int64_t>::max(), table});
    }
    services.restart();
    EXPECT_EQ(ann.phase(), Phase::WAIT_PLAYER);
    EXPECT_EQ(stamp(), Table::kLatestStamp);
    // Sitting down is still granted, but no deal may start, since its changes could not be told
    // apart by their times.
    ASSERT_EQ(ann.sit(table, 1), 200);
    pass(poker::kArranging.servedSeconds());
    EXPECT_EQ(stamp(), Table::kLatestStamp);
    EXPECT_EQ(balances(), before);
}

TEST_F(DamagedRecords, ADealThatCannotBeScoredClosesItsTableOnce) {
    // Bob's account has less than his seat holds, which no later try can change.
    services.dealer().stack({{{}, {}, kMisSet, {}}});
    playToNextBets();
    playUntil(Phase::SET_UP_CARD);
    ASSERT_EQ(bob.arrange(kMisSet), 200);
    {
        Database database = openDatabase(services.dataFolder());
        // The seat still has its chips while the account has none, so the loss cannot be taken
        // from it. The trouble in the booking test passes; this does not.
        database.run("UPDATE users SET balance = 0 WHERE id = ?", {bob.id()});
    }
    const Chips annBefore = ann.balance();
    testing::internal::CaptureStderr();
    pass(poker::kArranging.servedSeconds());
    // Ten seconds more, in which a table that kept trying would be closed or logged again.
    pass(10);
    EXPECT_EQ(closings(testing::internal::GetCapturedStderr()), 1);
    EXPECT_EQ(ann.phase(), Phase::WAIT_PLAYER);
    EXPECT_EQ(ann.balance(), annBefore);
    EXPECT_EQ(bob.balance(), 0);
    EXPECT_TRUE(annIsFree());
}

TEST_F(Tables, TheRestBetweenGamesRunsOnTheClockAcrossRestarts) {
    services.setBalance(ann.id(), 10'000);
    adjust(10'000);
    playUntil(Phase::WAIT_OTHER_PLAYERS);
    // Six rounds of 3 s use up 18 of the 20 s of rest, with kills and stops taking turns. If a
    // restart began the rest anew, more than 2 s would be left.
    for (int restart = 0; restart < 6; ++restart) {
        pass(3);
        services.restart(restart % 2 == 0 ? Ending::Kill : Ending::Stop);
    }
    expectPhaseToLast(Phase::WAIT_OTHER_PLAYERS, 2);
    EXPECT_EQ(ann.table()["game_index"].asInt(), 0);
}

TEST_F(Tables, ADealsResultRunsOnTheClockAcrossRestarts) {
    playUntil(Phase::CLOSE_BANKER);
    // Ann's word that she has seen it is lost, and kills or stops must not keep the next deal waiting for it
    // past the 45 s that the result waits.
    for (int restart = 0; restart < 3; ++restart) {
        // Three rounds of 14 s make 42, which leaves 3 of the 45 s.
        pass(14);
        services.restart(restart % 2 == 0 ? Ending::Kill : Ending::Stop);
    }
    expectPhaseToLast(Phase::CLOSE_BANKER, 3);
    EXPECT_EQ(ann.phase(), Phase::SHUFFLE);
}

struct Restart {
    Ending ending;
    Phase phase;  ///< WaitBet with bets placed, or SetUpCard with one arrangement handed in and a seat left.
};

class TablesAcrossARestart : public Tables, public testing::WithParamInterface<Restart> {};

// Both endings with both phases, because a stop can write the time that is left while a kill
// leaves the last change's record.
INSTANTIATE_TEST_SUITE_P(, TablesAcrossARestart,
                         testing::Values(Restart{Ending::Kill, Phase::WAIT_BET},
                                         Restart{Ending::Stop, Phase::WAIT_BET},
                                         Restart{Ending::Kill, Phase::SET_UP_CARD},
                                         Restart{Ending::Stop, Phase::SET_UP_CARD}));

TEST_P(TablesAcrossARestart, TakeUpTheDealWhereItStoodAndScoreItOnce) {
    const auto [ending, phase] = GetParam();
    RemotePlayer cy(services, "Cy");  // Who keeps the deal open by doing nothing.
    ASSERT_EQ(bob.sit(table, 2), 200);
    ASSERT_EQ(cy.sit(table, 3), 200);
    // In the second deal all three people have their seats.
    playToNextBets();
    ASSERT_EQ(ann.table()["game_index"].asInt(), 1) << "Ann is the banker";

    // The phase has only just begun. Each change is written with the time that its phase has left then.
    pass(3);
    ASSERT_EQ(bob.bet(200), 200);
    ASSERT_EQ(ann.bet(0), 200);
    // What the phase has left at the last change, the bets just placed. With cards out it is set
    // again below.
    double left = poker::kBetting.servedSeconds() - 3;
    if (phase == Phase::SET_UP_CARD) {
        // Cy has not bet, so the cards come only when the time for betting runs out.
        pass(left);
        ASSERT_EQ(ann.phase(), Phase::SET_UP_CARD);
        pass(3);
        ann.takeTurn();
        ASSERT_EQ(seats("state")[1], static_cast<int>(Progress::CardsSetUp));
        // Bob's cards stay in the deal although he leaves, so he must be paid or charged like the
        // others, and that after the restart too.
        ASSERT_EQ(bob.quit(), 200) << "with cards out";
        left = poker::kArranging.servedSeconds() - 3;
    }
    const std::string seenByAnn = essenceOf(ann.table()), seenByBob = essenceOf(bob.table());
    const std::map<UserId, Chips> balances{
        {ann.id(), ann.balance()}, {bob.id(), bob.balance()}, {cy.id(), cy.balance()}};
    // Nothing changes in these four seconds, so nothing is written. After a kill the phase gets
    // them a second time; after a stop it has left - 4.
    pass(4);
    services.restart(ending);

    EXPECT_EQ(essenceOf(ann.table()), seenByAnn);
    EXPECT_EQ(essenceOf(bob.table()), seenByBob);
    // Only a graceful stop knows how much of the four seconds before it the phase has had.
    expectPhaseToLast(phase, ending == Ending::Stop ? left - 4 : left);

    playUntil(Phase::CLOSE_BANKER);
    const std::vector<std::int64_t> won = seats("amount_won");
    // Compares with the balances from before the restart. It is called again after another restart
    // in the result, when scoring the same deal twice would show.
    const auto expectPaidOnce = [&] {
        EXPECT_EQ(ann.balance(), balances.at(ann.id()) + won[1]);
        EXPECT_EQ(bob.balance(), balances.at(bob.id()) + won[2]);
        EXPECT_EQ(cy.balance(), balances.at(cy.id()) + won[3]);
    };
    expectPaidOnce();
    EXPECT_NE(won[2], 0);
    services.restart(ending);
    playUntil(Phase::WAIT_BET);
    EXPECT_EQ(ann.table()["game_index"].asInt(), 2);
    expectPaidOnce();
}

TEST_F(Tables, ALongPollReturnsOnAChangeOrAtItsTimeOut) {
    playUntil(Phase::WAIT_BET);
    int answers = 0;
    // Counts the answers with status 200, so the number tells whether polls are still held. Both
    // kinds are sent: one knows the phase alone, the other also the time of its document.
    const auto poll = [&](Phase known, JsonObject body = {}) {
        services.send("chinese-poker-games/get",
                      body.add("game_id", table).add("state", known).add("timeout", 6).text(), bob.token(),
                      [&](Response response) { answers += response.status == 200; });
    };
    const JsonObject held = JsonObject().add("updated_at", ann.table()["updated_at"].asString());
    poll(Phase::WAIT_BET, held);
    poll(Phase::WAIT_BET);
    // Half a second before the 6 s are over both must be held; with the rest both are answered,
    // although nothing has changed.
    pass(5.5);
    EXPECT_EQ(answers, 0);
    pass(0.5);
    EXPECT_EQ(answers, 2);

    poll(Phase::WAIT_BET, held);
    poll(Phase::WAIT_BET);
    // Changes the table but not its phase. Even the poll that knows the phase alone must return.
    adjust(2000);
    EXPECT_EQ(answers, 4);

    // This poll's phase is right but its time is out of date, the next one's phase is wrong.
    // Neither is held.
    poll(Phase::WAIT_BET, held);
    poll(Phase::SHUFFLE);
    EXPECT_EQ(answers, 6) << "both were behind";
}

TEST_F(Tables, TheChatKeepsItsLastLinesNewestFirst) {
    // With Bob's line there are 61. The 50 kept are his and 59 down to 11, so the last entry is
    // 11.
    for (int line = 0; line < 60; ++line) ann.say(std::to_string(line));
    // Quotes, SQL and Chinese characters must come back unchanged, from the disk too.
    bob.say("'); DROP TABLE users; -- \"你好\"");
    services.restart();

    const Answer history = ann.post("messages", JsonObject().add("game_id", table));
    ASSERT_EQ(history.root().size(), 50u);
    EXPECT_EQ(history.root().at(0)["message"].asString(), "'); DROP TABLE users; -- \"你好\"");
    EXPECT_EQ(history.root().at(0)["user"]["name"].asString(), "Bob");
    EXPECT_EQ(history.root().at(49)["message"].asString(), "11");
}

TEST_F(Tables, OnlyThoseWhoHaveEnteredTheTableMaySpeakThere) {
    RemotePlayer cy(services, "Cy"), di(services, "Di");
    const auto sayAt = [&](RemotePlayer& speaker, TableId id) {
        const JsonObject line = JsonObject().add("game_id", id).add("message", "Hi");
        return speaker.post("chinese-poker-games/send-message", line).status;
    };
    EXPECT_EQ(sayAt(cy, table), 403) << "never entered";
    // A table that does not exist is reported as such, before the question of who may speak there.
    EXPECT_EQ(sayAt(cy, 4711), 404);
    ASSERT_EQ(di.sit(table, 2), 200);
    EXPECT_EQ(seatAt(ann.table(), 2)["waiting_user"]["name"].asString(), "Di");
    EXPECT_EQ(sayAt(ann, table), 200) << "seated";
    EXPECT_EQ(sayAt(bob, table), 200) << "watching";
    EXPECT_EQ(sayAt(di, table), 200) << "waiting for a seat";

    bob.watch(cy.findTable(1));
    EXPECT_EQ(sayAt(bob, table), 403) << "watching another table";
    EXPECT_EQ(ann.quit(), 200);
    EXPECT_EQ(sayAt(ann, table), 403) << "gone";
    ASSERT_EQ(cy.watch(table), 200);
    // One second more than a look at the table counts for. Reading the table, as below, counts as
    // a new look.
    pass(CardRoom::kWatchSeconds + 1);
    EXPECT_EQ(sayAt(cy, table), 403) << "has not looked for long";
    cy.table();
    EXPECT_EQ(sayAt(cy, table), 200);

    const Answer history = cy.post("messages", JsonObject().add("game_id", table));
    // One line each from Ann, Bob, Di and Cy; the refused ones were not kept.
    EXPECT_EQ(history.root().size(), 4u);
}
TEST_F(Tables, AnEmptyTableGoesOnceNobodyHasLookedAtItForAWhile) {
    std::vector<TableId> made, excepted{table};
    // Excepts the tables found so far, so each round has to open another one.
    for (int i = 0; i < 1000; ++i) {
        const JsonObject body = JsonObject().add("table_scheme_id", 0).add("except_game_ids", excepted);
        excepted.push_back(
            made.emplace_back(bob.post("chinese-poker-games/get-id", body)["game_id"].asInt()));
    }
    ASSERT_EQ(std::set(excepted.begin(), excepted.end()).size(), excepted.size());
    RemotePlayer cy(services, "Cy");
    ASSERT_EQ(cy.watch(made[1]), 200);
    ASSERT_EQ(cy.say("Anyone here?"), 200);
    ASSERT_EQ(bob.watch(made[0]), 200);
    pass(CardRoom::kWatchSeconds / 2);
    // Bob looks again at half time, so his last look is recent enough at the end, while Cy's is
    // one second too old.
    ASSERT_EQ(bob.watch(made[0]), 200);
    pass(CardRoom::kWatchSeconds / 2 + 1);

    Database database = openDatabase(services.dataFolder());
    const auto count = [&](Sql sql) { return database.first(sql, {}, &Row::int64).value(); };
    EXPECT_EQ(count("SELECT COUNT(*) FROM card_tables"), 2) << "the one watched and the one played at";
    // Cy's line has gone together with its table.
    EXPECT_EQ(count("SELECT COUNT(*) FROM messages"), 0);
    EXPECT_EQ(cy.watch(made[1]), 404);
    EXPECT_EQ(bob.watch(made[0]), 200);
    EXPECT_EQ(ann.phase(), Phase::SET_UP_CARD);

    services.restart();
    const JsonObject body =
        JsonObject().add("table_scheme_id", 0).add("except_game_ids", std::vector{table, made[0]});
    // The highest ids belonged to tables that were deleted. Counting on from the tables still
    // there would give out ids that old clients may remember.
    EXPECT_GT(cy.post("chinese-poker-games/get-id", body)["game_id"].asInt(), made.back()) << "never reused";
}

TEST_F(Tables, TableIdsNeitherJumpNorWrapAndTheirEndIsRefusedCleanly) {
    const auto open = [&](std::vector<TableId> excepted) {
        const JsonObject body = JsonObject().add("table_scheme_id", 0).add("except_game_ids", excepted);
        return bob.post("chinese-poker-games/get-id", body);
    };
    std::vector<TableId> excepted(kMostExceptedTables);
    // A run of ids of which just the first exists. The next table gets the next number all the
    // same, whatever the request names.
    std::iota(excepted.begin(), excepted.end(), table);
    EXPECT_EQ(open(excepted)["game_id"].asInt(), table + 1) << "only the first names a table";
    // One id more than a request may name.
    excepted.push_back(0);
    EXPECT_EQ(open(excepted).status, 422);

    {
        Database database = openDatabase(services.dataFolder());
        // Leaves exactly one number to give out, the largest of the type.
        database.run("UPDATE table_numbering SET last_id = ?", {std::numeric_limits<TableId>::max() - 1});
    }
    services.restart();
    const TableId last = open({table, table + 1})["game_id"].asInt();
    EXPECT_EQ(last, std::numeric_limits<TableId>::max());
    const Answer refused = open({table, table + 1, last});
    // The request is sound but the numbers are used up, so the service says that it cannot serve
    // it, rather than wrap to a negative id.
    EXPECT_EQ(refused.status, 503);
    EXPECT_TRUE(refused["error"].isString());
    EXPECT_EQ(open({table, last})["game_id"].asInt(), table + 1) << "the open ones are still found";
}

TEST_F(Tables, EachAccountOpensOnlyAFewTablesAMinute) {
    std::vector<TableId> excepted{table};
    const auto chooseFor = [&](const RemotePlayer& player) {
        // Names the tables opened so far, which makes each call open another until the limit of
        // ten is reached.
        const JsonObject body = JsonObject().add("table_scheme_id", 0).add("except_game_ids", excepted);
        return services.post("chinese-poker-games/get-id", body.text(), player.token(), "192.0.2.1");
    };
    for (int i = 0; i < 10; ++i) {
        const Answer opened = chooseFor(bob);
        ASSERT_EQ(opened.status, 200) << i;
        excepted.push_back(opened["game_id"].asInt());
    }
    const Answer refused = chooseFor(bob);
    EXPECT_EQ(refused.status, 429);
    EXPECT_TRUE(refused["error"].isString());
    EXPECT_EQ(chooseFor(ann).status, 200) << "another account, though from the same address";
    // Bob's last table is no longer excepted. He is led to it although he may open no more,
    // because the limit is on opening and not on finding.
    excepted.pop_back();
    EXPECT_EQ(chooseFor(bob)["game_id"].asInt(), excepted.back() + 1) << "one that is open already";
}

using OneAccountAtSeveralTables = ServiceTest;

TEST_F(OneAccountAtSeveralTables, HasNoMoreAtStakeThanItsBalanceAndMakesNoChips) {
    RemotePlayer spreader(services, "Spreader", 5000);
    std::vector<TableId> tables;
    // Leaves out the tables already used, so that the same account sits down at a fresh one,
    // always at seat 1.
    const auto sitAtAnotherTable = [&] {
        const JsonObject body = JsonObject().add("table_scheme_id", 0).add("except_game_ids", tables);
        tables.push_back(spreader.post("chinese-poker-games/get-id", body)["game_id"].asInt());
        return spreader.sit(tables.back(), 1);
    };
    // Each takes over from a robot at the second deal, and keeps that deal open by doing nothing.
    RemotePlayer first(services, "First"), second(services, "Second");
    // Brings the account's newest table into its second deal and lets the account quit with cards
    // out, so that its chips stay at stake there. With chips given, the seat is set to that number
    // before the cards come; without, it keeps what it has.
    const auto quitWithCardsOut = [&](RemotePlayer& keeper, std::optional<Chips> chips) {
        ASSERT_EQ(keeper.sit(tables.back(), 2), 200);
        for (int moment = 0; moment < 200 && keeper.table()["game_index"].asInt() == 0; ++moment) {
            spreader.takeTurn();
            pass(1);
        }
        if (chips) {
            ASSERT_EQ(spreader.act("adjust-balance", JsonObject().add("balance", *chips)), 200);
        }
        // The keeper does not bet, so the cards come when the time for betting is over.
        for (int moment = 0; moment < 50 && keeper.phase() != Phase::SET_UP_CARD; ++moment) pass(1);
        ASSERT_EQ(keeper.phase(), Phase::SET_UP_CARD);
        ASSERT_EQ(spreader.quit(), 200);
    };
    const auto seatChips = [&](RemotePlayer& keeper) {
        return seatAt(keeper.table(), 1)["balance"].asInt64();
    };

    ASSERT_EQ(sitAtAnotherTable(), 200);
    quitWithCardsOut(first, 2000);
    ASSERT_EQ(seatChips(first), 2000);
    ASSERT_EQ(sitAtAnotherTable(), 200);
    // The 2,000 at the first table are still part of the balance, but may not be staked a second
    // time.
    EXPECT_EQ(seatChips(spreader), spreader.balance() - 2000) << "what the first table does not hold";
    EXPECT_EQ(spreader.act("adjust-balance", JsonObject().add("balance", seatChips(spreader) + 1)), 422);
    quitWithCardsOut(second, std::nullopt);
    EXPECT_EQ(sitAtAnotherTable(), 403) << "nothing is left";

    const Chips balance = spreader.balance();
    // One wish above the balance and one below it. With everything at stake, neither may change
    // the account.
    for (const Chips asked : {Chips{1'000'000}, Chips{100}}) {
        const JsonObject wish =
            portraitDocument({.name = "Spreader"}).add("occupation", "").add("balance", asked);
        const Answer updated = spreader.post("users", wish);
        EXPECT_EQ(updated["balance"].asInt64(), balance) << asked;
        EXPECT_EQ(updated["chips_at_stake"].asInt64(), balance) << asked;
    }

    // Taken while both deals are open, so that the end can be compared with it: the accounts may
    // differ by what their four seats won or lost and by nothing else.
    const Chips before = balance + first.balance() + second.balance();
    for (int moment = 0; moment < 100 && second.phase() != Phase::CLOSE_BANKER; ++moment) pass(1);
    ASSERT_EQ(first.phase(), Phase::CLOSE_BANKER);
    ASSERT_EQ(second.phase(), Phase::CLOSE_BANKER);
    const auto won = [&](RemotePlayer& keeper, int position) {
        return seatAt(keeper.table(), position)["amount_won"].asInt64();
    };
    EXPECT_EQ(spreader.balance(), balance + won(first, 1) + won(second, 1));
    EXPECT_EQ(spreader.balance() + first.balance() + second.balance(),
              before + won(first, 1) + won(first, 2) + won(second, 1) + won(second, 2));
}

TEST(Dealer, CanPutAnyCardOnTopOfAWholeDeck) {
    Dealer dealer;
    std::set<poker::CardCode> tops;
    // A given card stays away from the top with a chance of (51/52)^2000, about 1.4e-17; for 52
    // cards that makes about 7e-16.
    for (int round = 0; round < 2000; ++round) {  // The chance of missing a card is below 1e-15.
        const poker::CardList deck = dealer.shuffle();
        ASSERT_EQ(std::set(deck.begin(), deck.end()).size(), 52u);
        tops.insert(deck.front());
    }
    EXPECT_EQ(tops.size(), 52u);
}

}  // namespace
}  // namespace service
