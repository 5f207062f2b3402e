/*
 * Plays deals of the card game from a seat or as a watcher, on top of services that deal, score
 * and keep the balances. WholeGame goes from the first launch to the menu and through a relaunch;
 * the fixture AtTheTable starts at a table and has helpers for situations that several tests
 * share. The tests drive the time themselves, so phases run out, outages last and answers come
 * late at chosen moments. Stacked hands settle who wins, and requests are counted to show what was
 * sent. Many tests end by comparing the client's balance with the one at the services.
 */
#include <gmock/gmock.h>

#include "engine/graphics/frame_cache.h"
#include "game/core/translation.h"
#include "game/popups/congratulations_popup.h"
#include "game/store/buy_chips_popup.h"
#include "game/table_client/timed_phases.h"
#include "game/table_screen/game_scene.h"
#include "game/table_screen/widgets/buy_in_popup.h"
#include "game/table_screen/widgets/chip_menu_sprite.h"
#include "game/table_screen/widgets/progress_sprite.h"
#include "game/table_screen/widgets/result_sprite.h"
#include "game/table_screen/widgets/set_up_card_sprite.h"
#include "game/widgets/popup.h"
#include "rules/house_rules.h"
#include "support/online_game.h"
#include "support/table_player.h"

namespace sanvoria {
namespace {

using State = ChinesePokerGame::State;
using testing::Contains;

/// Ace to king, in mixed suits.
const poker::CardList kDragon{0, 14, 28, 42, 4, 18, 32, 46, 8, 22, 36, 50, 12};
/// Three aces in front of two rows of nothing.
const poker::CardList kMisSet{0, 13, 26, 1, 15, 29, 44, 7, 40, 3, 19, 34, 49};
/// Three tens, four jacks, four kings: hardly to be beaten.
const poker::CardList kWinner{9, 22, 35, 10, 23, 36, 49, 1, 12, 25, 38, 51, 2};

TEST(WholeGame, FromTheFirstLaunchThroughTwelveDealsAndBackToTheMenu) {
    support::OnlineGame game;
    support::TablePlayer player(game);
    // The first six deals are stacked with a winning hand for seat 0, where he sits; the other six
    // are left to the dealer.
    for (int deal = 0; deal < 6; ++deal) game.services().dealer().stack({kWinner});

    game.launch();
    game.tap("next");
    game.tapText(std::to_string(Utils::getCurrentYear() - 21));
    game.tap("next");
    game.tap("guest_log_in");
    game.tap("no");
    player.goToTable();
    player.sit(0);
    for (int deal = 1; deal <= 12; ++deal) {
        game.waitForText(std::to_string(deal) + "/12");
        EXPECT_FALSE(game.find<ResultSprite>());
        player.playDeal();
        // Client and service must agree after each deal, or a later difference could not be traced
        // to the deal that caused it.
        ASSERT_EQ(player.seat().balance, game.serviceBalance()) << "after deal " << deal;
    }

    const std::int64_t balance = game.serviceBalance();
    // A first place adds 1000 to the score but not to the balance: 4200 at the end gives 1200 +
    // 1000 = 2200 for the winner, and 1200 for anyone else.
    const std::int64_t score = balance - 3000 + (player.client().playerIsFirstPlace() ? 1000 : 0);
    ASSERT_GT(score, 0);
    game.waitFor<ResultSprite>();
    // He dawdles until the next game has begun, with totals of zero.
    player.waitFor(State::WAIT_BET);
    game.tap("next");
    game.waitFor<CongratulationsPopup>();
    EXPECT_TRUE(game.seesText(Utils::convertToSignedDollar(score)));
    std::vector<std::int64_t> published;
    for (const auto& request : game.services().requests("api/v1/score")) {
        published.push_back((*base::JsonDocument::parse(request.body))["score"].asInt64());
    }
    // Two scores go out, in this order: that of the game and then the balance.
    EXPECT_EQ(published, (std::vector{score, balance}));

    game.tap("next");
    game.pressBack();
    game.tap("yes");
    game.tap("next");
    game.waitFor("single_game");
    EXPECT_TRUE(game.seesText(Utils::convertToDollar(balance)));

    game.relaunch();
    game.waitFor("single_game");
    EXPECT_TRUE(game.seesText(Utils::convertToDollar(balance)));
    EXPECT_EQ(game.serviceBalance(), balance);
    // The guest account outlives the relaunch, so no second one is made.
    EXPECT_EQ(game.services().count("sign-up"), 1U);
}

// Each test starts with him at a table but in no seat. Members are made from top to bottom, so
// player and ann can be built on game.
class AtTheTable : public testing::Test {
protected:
    AtTheTable() {
        game.startAtMainMenu();
        player.goToTable();
    }

    /// Somebody else opens the game, so that robots hold the other seats.
    void letAnnSit(int position) {
        ASSERT_EQ(ann.sit(player.table().id, position), 200);
        ann.playAlong();
    }

    /// The service goes away for 20 s early in the arranging, while he has yet to hand in his cards.
    void arrangeThroughAnOutage() {
        // Leaves the service down, 25 s into the arranging by his own clock; the caller has to
        // bring it back.
        letAnnSit(0);
        player.sit(1);
        player.bet();
        game.waitFor<SetUpCardSprite>();
        game.run(5);
        game.services().goDown();
        game.run(20);
    }

    /// A watcher of an empty table hears nothing of it until he enters again.
    void watchAnn() {
        letAnnSit(0);
        player.useTool("stand_up");
        game.waitForText("Ann");
    }

    /// He sits with the least buy-in and bets it all on cards that lose every row.
    void loseEverything() {
        game.services().setBalance(game.userId(), player.table().tableScheme.minBuyIn);
        // The place in the list is the seat: the empty hand fills seat 0, and the mis-set falls to
        // him in seat 1.
        game.services().dealer().stack({poker::CardList{}, kMisSet});
        player.sit(1);
        // Each of the three rows costs the bet, so the loss is three times the stake and reaches
        // the whole buy-in with a smaller bet.
        player.bet(8);
        player.arrange(kMisSet);
        game.tap("next");
        game.tap(*game.pictures("next").back());
        player.waitFor(State::SHOW_RESULT);
        ASSERT_EQ(game.serviceBalance(), 0);
    }

    /// The countdown in sight shows the seconds that the service has left of the phase for the user.
    void expectServicesTimeLeft() {
        // Ann's document comes straight from the service, so it does not depend on what his client
        // believes.
        const support::LocalServices::Answer document = ann.table();
        // With 60 s for the phase and a state that changed 25 s ago, 35 s are left, and a
        // countdown from 33 to 37 passes.
        const double into =
            base::now() - static_cast<double>(Utils::parseGmtTime(document["state_changed_at"].asString()));
        // State 6 is taken for the betting and any other for the arranging, so call this in those
        // two phases only.
        const poker::TimedTurn turn = document["state"].asInt() == 6 ? poker::kBetting : poker::kArranging;
        const ProgressSprite* countdown = game.find<ProgressSprite>();
        ASSERT_TRUE(countdown) << game.describe();
        EXPECT_NEAR(countdown->secondsLeft(), turn.seconds - into, 2);
    }

    // The caller must have set the mishap, and the path must have had no request before the
    // failing action. Afterwards the network is mended and the box closed, so the caller can
    // repeat the action.
    void expectNetworkBoxAfterThree(std::string_view path) {
        game.waitForText(translated("Network problem message"));
        EXPECT_EQ(game.services().count(path), 3U);
        game.services().endMishaps();
        game.tap("back");
        game.run(0.6);
    }

    support::OnlineGame game;
    support::TablePlayer player{game};
    support::RemotePlayer ann{game.services(), "Ann"};
};

TEST_F(AtTheTable, AWatcherSeesAWholeGameAndPublishesNothing) {
    watchAnn();
    player.waitFor(State::SET_UP_CARD);
    // Four hands of 13 lie face down, and a watcher is shown none of them before they are opened.
    EXPECT_EQ(game.pictures("cardBackground.png").size(), 52U);
    EXPECT_TRUE(game.find<ProgressSprite>());
    player.waitFor(State::SHOW_RESULT);
    EXPECT_FALSE(game.sees("cardBackground.png"));

    ASSERT_TRUE(game.runUntil([&] { return game.find<ResultSprite>(); }, 900));
    game.tap("next");
    game.run(3);
    EXPECT_EQ(game.services().count("api/v1/leaderboard"), 0U);
    EXPECT_EQ(game.serviceBalance(), 3000);
}

TEST_F(AtTheTable, ARobotsSeatIsTakenOverAtTheNextDealAndTheTableTurns) {
    watchAnn();
    player.waitFor(State::WAIT_BET);
    player.sit(2);
    EXPECT_TRUE(game.seesText(translated("You will be in on the next round.")));
    EXPECT_FALSE(game.sees("select"));

    player.playDeal();
    EXPECT_EQ(player.table().game_index, 1);
    EXPECT_EQ(game.find<PlayerSprite>()->userID, game.userId()) << "he sits at the bottom";
    EXPECT_EQ(player.seat().balance, game.serviceBalance());
}

TEST_F(AtTheTable, SittingDownDoesNotOpenTheBankersCardsAgain) {
    watchAnn();
    player.waitFor(State::OPEN_BANKER);
    player.sit(2);
    player.waitFor(State::SHOW_RESULT);
    // Exactly once, though he sits down in the middle of that phase.
    EXPECT_THAT(game.playedEffects(), Contains("e_banker.mp3").Times(1));
}

TEST_F(AtTheTable, WhoSitsDownJustTooLateForTheDealIsToldToWait) {
    letAnnSit(0);
    game.run(2);
    player.sit(2);
    // Guards the timing: his client must have him seated before it knows of the deal, or the case
    // is not tested.
    ASSERT_TRUE(player.client().userIsOnTable()) << "his table is still empty";
    game.run(3);
    EXPECT_TRUE(game.seesText(translated("You will be in on the next round.")));
}

TEST_F(AtTheTable, ATakenSeatAndTooFewChipsAreRefused) {
    letAnnSit(1);
    player.sit(1);
    game.waitForText(translated("Position occupied message"));
    game.tap("back");
    game.run(0.6);

    game.services().setBalance(game.userId(), 999);
    player.sit(2);
    game.waitForText(translated("Not enough chips message"));
    EXPECT_FALSE(player.client().userIsOnTable());
    game.tap("no");
    game.tap("next");
    game.waitFor("single_game");
}

TEST_F(AtTheTable, TheBankerBetsNothingAndAnyoneElseMust) {
    player.sit(0);
    game.waitFor<ChipMenuSprite>();
    EXPECT_THAT(game.playedEffects(), Contains("e_confirm_your_buy_in.mp3"));
    EXPECT_FALSE(game.sees("chip_50"));
    player.playDeal();
    EXPECT_FALSE(game.sees("pull")) << "no tool menu while he holds cards";

    game.tap("tick");
    game.waitForText(translated("You haven't bet."));
    game.tap("back");
    game.tap("chip_500");
    // Takes the 500 back; left on the table it would make the bet 650 instead of 150.
    game.tap("move_down");
    player.bet(3);
    game.waitFor<SetUpCardSprite>();
    EXPECT_EQ(player.seat().bet, 150);
    // One sound for the whole bet, although several chips were placed.
    EXPECT_THAT(game.playedEffects(), Contains("e_place_bet.mp3").Times(1));
}

TEST_F(AtTheTable, TheChipsAndTheArrangingLayerAreReadOnceAndNotAgainAtEveryDeal) {
    const std::string chip = ChipMenuSprite::buttonNameFromAmount(player.table().tableScheme.minBet).normal;
    const auto textureOf = [](std::string_view picture) {
        return engine::FrameCache::getInstance().frame(picture)->region.texture;
    };
    player.sit(0);
    game.waitFor<ChipMenuSprite>();
    game.capture();
    game.waitFor<SetUpCardSprite>();
    game.capture();
    game.tap("next");
    player.waitFor(State::WAIT_ALL_SETTLE);
    player.waitFor(State::WAIT_BET);
    game.run(1);
    EXPECT_FALSE(game.find<SetUpCardSprite>());
    EXPECT_TRUE(textureOf(chip)->isLoaded());
    // The arranging layer is gone by now, yet its texture is still loaded, so the next deal need
    // not read it again.
    EXPECT_TRUE(textureOf("card_selected.png")->isLoaded());
}

TEST_F(AtTheTable, ANaturalIsDeclaredAndPaid) {
    // Thirteen ranks without a pair: a card's rank is its number modulo 13, so 14 is a two and 28
    // a three.
    game.services().dealer().stack({poker::CardList{}, kDragon});
    player.sit(1);
    player.bet();
    game.tap("declare");
    // A wrong claim comes first: it is refused and leaves him free to make the right one.
    game.tap("6_pairs");
    game.waitForText(translated("The combination of card is not a natural."));
    game.tap("back");
    game.tap("13_unique_cards");

    player.waitFor(State::SHOW_RESULT);
    EXPECT_TRUE(game.sees("13_unique_cards.png"));
    // The bet is the least, 50, and a natural pays its points times the bet.
    EXPECT_EQ(game.serviceBalance(),
              3000 + 50 * poker::Poker::getNaturalPoint(poker::NaturalType::THIRTEEN_UNIQUE_CARDS));
}

TEST_F(AtTheTable, AMisSetLosesEveryRowOnceHoweverOftenItIsHandedIn) {
    game.services().dealer().stack({poker::CardList{}, kMisSet});
    player.sit(1);
    player.bet(2);
    player.arrange(kMisSet);
    game.tap("next");
    // Pressed a second time, on the last next in sight; one request must still be all that goes
    // out.
    game.tap(*game.pictures("next").back());

    player.waitFor(State::SHOW_RESULT);
    EXPECT_TRUE(game.sees("mis_set.png"));
    // Two times 50 is a bet of 100, lost on three rows: 300, which leaves 2700 of 3000.
    EXPECT_TRUE(game.seesText("-300"));
    EXPECT_EQ(game.services().count("set-up-cards"), 1U);
    EXPECT_EQ(game.serviceBalance(), 2700);
}

TEST_F(AtTheTable, WhenTimeRunsOutTheBetAndTheCardsGoAsTheyLie) {
    player.sit(1);
    game.tap("chip_100");
    // Up to a second before the end nothing may be sent. After that the client sends the 100 on
    // its own, though tick was not pressed.
    game.run(poker::kBetting.seconds - 1);
    EXPECT_EQ(game.services().count("confirm-bet"), 0U);

    const poker::CardList dealt = game.waitFor<SetUpCardSprite>().cards;
    EXPECT_EQ(player.seat().bet, 100);
    game.run(poker::kArranging.seconds - 1);
    EXPECT_EQ(game.services().count("set-up-cards"), 0U);
    player.waitFor(State::OPEN_BANKER);
    // He moved no card, so what is handed in must be the hand in its dealt order.
    EXPECT_EQ(player.seat().cards, dealt);
}

TEST_F(AtTheTable, WithoutABetTheServicePlacesTheLeast) {
    player.sit(1);
    game.waitFor<SetUpCardSprite>();
    EXPECT_EQ(player.seat().bet, 50);
    EXPECT_FALSE(game.find<ChipMenuSprite>());
}

TEST_F(AtTheTable, EachActionIsTakenBackAfterThreeFailures) {
    game.services().fail("/sit");
    player.sit(1);
    expectNetworkBoxAfterThree("/sit");
    EXPECT_FALSE(player.client().userIsOnTable());
    // With the mishap over, the same seat must still be open to him, which shows that nothing of
    // the failed try is left.
    player.sit(1);

    game.services().fail("adjust-balance");
    game.tap("game_buy_in");
    game.tap("minus_buy_in");
    game.tap("buy_in");
    // Shown at once, before any answer: 3000 less one step of 100. When the three tries have
    // failed it goes back.
    EXPECT_EQ(player.seat().balance, 2900);
    expectNetworkBoxAfterThree("adjust-balance");
    EXPECT_EQ(player.seat().balance, 3000);
    // Changing the buy-in must not look like a win or a loss.
    EXPECT_EQ(player.seat().totalWin(), 0);

    game.services().fail("confirm-bet");
    player.bet();
    expectNetworkBoxAfterThree("confirm-bet");
    EXPECT_EQ(player.seat().bet, 0);
    player.bet();

    game.services().fail("set-up-cards");
    player.arrange();
    game.tap("next");
    game.waitForText(translated("Network problem message"));
    EXPECT_EQ(game.services().count("set-up-cards"), 3U);
    // He has handed his cards in, so the table is polled; the box goes with the first answer.
    game.require([&] { return !game.seesText(translated("Network problem message")); }, "the box to go");
    player.waitFor(State::WAIT_ALL_SETTLE);
    EXPECT_EQ(player.seat().balance, game.serviceBalance());
}

TEST_F(AtTheTable, TheNextGameWaitsUntilTheEndOfTheLastHasBeenRead) {
    // One hand more than a game has deals: the extra one is for the first deal of the next game,
    // so that the balance moves while he is still reading.
    for (int deal = 0; deal <= poker::kDealsPerGame; ++deal) game.services().dealer().stack({kWinner});
    player.sit(0);
    for (int deal = 0; deal < poker::kDealsPerGame; ++deal) player.playDeal();
    const std::int64_t balance = game.serviceBalance();
    const std::int64_t score = balance - 3000 + (player.client().playerIsFirstPlace() ? 1000 : 0);

    // He reads on while the service plays the next game's first deal for him.
    game.waitFor<ResultSprite>();
    ASSERT_TRUE(game.runUntil([&] { return player.table().game_index == 1; }, 300));
    ASSERT_NE(game.serviceBalance(), balance);
    EXPECT_FALSE(game.find<SetUpCardSprite>());
    // Still only those of his own game, as the service arranged the cards for him in the next.
    EXPECT_EQ(game.services().count("set-up-cards"), std::size_t{poker::kDealsPerGame});
    game.tap("next");
    game.waitFor<CongratulationsPopup>();
    EXPECT_TRUE(game.seesText(Utils::convertToSignedDollar(score)));
    EXPECT_TRUE(game.seesText(Utils::convertToSignedDollar(balance)));
    std::vector<std::int64_t> published;
    for (const auto& request : game.services().requests("api/v1/score")) {
        published.push_back((*base::JsonDocument::parse(request.body))["score"].asInt64());
    }
    EXPECT_EQ(published, (std::vector{score, balance}));
}

TEST_F(AtTheTable, TheCardsWaitWhileTheStandingsAreRead) {
    player.sit(1);
    game.waitFor<ChipMenuSprite>();
    player.useTool("leaderboard");
    player.waitFor(State::SET_UP_CARD);
    game.run(20);
    EXPECT_FALSE(game.find<SetUpCardSprite>());
    game.tap("back");
    // The layer held back for 20 s starts with what is left of the phase, not with the full time.
    EXPECT_NEAR(game.waitFor<SetUpCardSprite>().progressSprite->secondsLeft(), 40, 2);
    game.tap("next");

    // Read until the deal is scored, and the service's arranger plays his part.
    player.waitFor(State::WAIT_BET);
    player.useTool("leaderboard");
    player.waitFor(State::CLOSE_BANKER);
    game.tap("back");
    game.run(1);
    EXPECT_FALSE(game.find<SetUpCardSprite>());
    EXPECT_EQ(game.services().count("set-up-cards"), 1U);
}

TEST_F(AtTheTable, TheBetsCountdownStaysInSightAboveTheBuyIn) {
    player.sit(1);
    game.waitFor<ChipMenuSprite>();
    game.run(5);
    game.tap("game_buy_in");
    const auto& dialog = game.waitFor<BuyInPopup>();
    game.run(5);
    const ProgressSprite& topmost = *game.find<ProgressSprite>();
    // Climbs from the countdown towards the root; meeting the dialog on the way means that the
    // countdown lies inside it.
    const auto isOnTheDialog = [&](const engine::Node* node) {
        while (node && node != &dialog) node = node->parent();
        return node != nullptr;
    };
    EXPECT_TRUE(isOnTheDialog(&topmost));
    // Five seconds before the dialog and five in it have gone.
    EXPECT_NEAR(topmost.secondsLeft(), poker::kBetting.seconds - 10, 1);
}

TEST_F(AtTheTable, AnAnswerThatComesAfterLeavingReachesNobody) {
    const int firstTable = player.table().id;
    // The refusal is held back for 2 s, while he moves to the next table. The 5 s below outlast
    // it, so a stray box would be seen.
    game.services().befall("/sit", {.answer = support::reply("", 409), .delay = 2});
    player.sit(0);
    player.useTool("next_table");
    game.run(5);
    EXPECT_TRUE(game.find<GameScene>());
    EXPECT_NE(player.table().id, firstTable);
    EXPECT_FALSE(game.find<PopupSprite>());
}

TEST_F(AtTheTable, WhoHasLostHisLastChipIsToldSoAndMayVisitTheStore) {
    loseEverything();
    game.waitForText(translated("Out of chips message"));
    EXPECT_FALSE(player.client().userIsOnTable());
    game.tap("yes");
    game.waitFor<BuyChipsPopup>();
}

TEST_F(AtTheTable, WhoHasLostHisLastChipIsToppedUpOnTheMenu) {
    loseEverything();
    game.waitForText(translated("Out of chips message"));
    game.tap("no");
    game.tap("next");
    game.waitForText(translated("Refill message"));
    game.tap("back");
    game.run(1);
    // He has been filled up from 0 to the 3000 he began with.
    EXPECT_EQ(game.serviceBalance(), 3000);
}

TEST_F(AtTheTable, WhileTheServiceIsAwayTheTableSaysSoAndGoesOnByItselfOnceItIsBack) {
    player.sit(1);
    player.bet();
    player.arrange();
    // Set before the cards are handed in, so the hand-in itself fails along with the polls.
    game.services().fail("");
    game.tap("next");
    game.waitForText(translated("Network problem message"));
    game.run(20);
    EXPECT_LT(game.services().count("chinese-poker-games/get"), 20U) << "a failed poll waits its turn";
    EXPECT_EQ(game.all<Popup>().size(), 1U) << game.describe();

    game.services().endMishaps();
    player.waitFor(State::SHOW_RESULT);
    game.run(0.6);
    EXPECT_FALSE(game.seesText(translated("Network problem message"))) << game.describe();
    EXPECT_TRUE(player.client().userIsOnTable());
    player.waitFor(State::WAIT_ALL_SETTLE);
    EXPECT_EQ(player.seat().balance, game.serviceBalance());
}

TEST_F(AtTheTable, AfterTheServiceRestartsThePlayerGoesOnAtHisSeatWithNoBoxLeft) {
    player.sit(1);
    player.bet();
    player.arrange();
    game.tap("next");
    // The first restart comes right after the hand-in, the second during the polling that follows.
    game.services().restart();
    game.run(5);
    game.services().restart();
    player.waitFor(State::SHOW_RESULT);
    game.run(0.6);
    EXPECT_EQ(game.find<Popup>(), nullptr) << game.describe();
    EXPECT_TRUE(player.client().userIsOnTable());
    player.waitFor(State::WAIT_ALL_SETTLE);
    EXPECT_EQ(player.seat().balance, game.serviceBalance());
}

TEST_F(AtTheTable, AnOutageWhileTheResultIsShownNeitherShowsItAgainNorTakesTheWinningsBack) {
    using Ending = support::LocalServices::Ending;
    letAnnSit(0);
    player.sit(1);
    support::LocalServices& services = game.services();
    const auto balances = [&] {
        std::vector<std::int64_t> shown;
        for (const auto& seat : player.table().chinese_poker_player_sessions) shown.push_back(seat.balance);
        return shown;
    };
    // The outages are kept as functions, since each must strike only when its state has been
    // reached.
    const struct {
        const char* what;
        State shownUntil;
        std::function<void()> outage;
    } cases[] = {
        {"killed while the cards are turned over", State::OPEN_PLAYER,
         [&] { services.restart(Ending::Kill); }},
        {"stopped once the amounts are settled", State::WAIT_ALL_SETTLE,
         [&] { services.restart(Ending::Stop); }},
        {"away for as long as the settling is tried", State::OPEN_PLAYER,
         [&] {
             services.goDown();
             game.run(20);
             services.comeBack();
         }},
    };
    // Each round ends in WAIT_BET, so the next case starts with a bet to place.
    for (const auto& [what, shownUntil, outage] : cases) {
        SCOPED_TRACE(what);
        player.bet();
        player.arrange();
        game.tap("next");
        player.waitFor(shownUntil);
        outage();
        player.waitFor(State::WAIT_ALL_SETTLE);
        // Remembered once the deal is settled: from here to the next deal no balance may move,
        // neither back nor up a second time.
        const int deal = player.table().game_index;
        const std::vector<std::int64_t> settled = balances();

        // The next deal comes no later for the outage than the result's own time brings it.
        for (int step = 0; step < 100 && player.table().state == State::WAIT_ALL_SETTLE; ++step) {
            // At most 100 steps of 0.25 s, so the next deal has 25 s to come before the check of
            // the index fails.
            game.run(0.25);
            // Balances are compared only within this deal, as the next one may change them.
            if (player.table().game_index == deal) {
                ASSERT_EQ(balances(), settled) << "deal " << deal;
            }
        }
        EXPECT_EQ(player.table().game_index, deal + 1);
        // A step of a quarter second may land in either state, so both are right.
        EXPECT_THAT((std::array{State::SHUFFLE, State::WAIT_BET}), Contains(player.table().state));
        EXPECT_EQ(player.seat().balance, game.serviceBalance());
        player.waitFor(State::WAIT_BET);
    }
}

TEST_F(AtTheTable, AfterAnOutageInTheBetsTheCountdownShowsTheServicesTimeAgain) {
    letAnnSit(0);
    player.sit(1);
    game.waitFor<ChipMenuSprite>();
    game.run(5);
    game.services().goDown();
    game.run(20);
    game.services().comeBack();
    // He has not bet, so he asks now and then; failed asks go out no closer than that.
    game.run(kBettingPhase.checkEvery + 1);
    ASSERT_EQ(player.table().state, State::WAIT_BET);
    expectServicesTimeLeft();
}

TEST_F(AtTheTable, AfterAnOutageInTheArrangingTheBoxGoesWithTheFirstAnswerAndTheCountdownIsTheServices) {
    letAnnSit(0);
    player.sit(1);
    player.bet();
    player.arrange();
    game.tap("next");
    game.services().goDown();
    game.waitForText(translated("Network problem message"));
    game.run(20);
    game.services().comeBack();
    // Failed polls go out no closer than their interval.
    game.run(3);
    EXPECT_FALSE(game.seesText(translated("Network problem message"))) << game.describe();
    ASSERT_EQ(player.table().state, State::SET_UP_CARD);
    expectServicesTimeLeft();
}

TEST_F(AtTheTable, AfterAnOutageHisCardsAreNotHandedInBeforeTheServicesTimeIsUp) {
    // Uses up 25 s by his own clock; with the kArranging.seconds - 25 run below, that makes one
    // whole phase.
    arrangeThroughAnOutage();
    game.services().comeBack();
    // His own countdown would have run out by now.
    game.run(poker::kArranging.seconds - 25);
    EXPECT_TRUE(game.find<SetUpCardSprite>()) << game.describe();
    // A client that went by its own clock alone would have handed the cards in by now.
    EXPECT_EQ(game.services().count("set-up-cards"), 0U);
    EXPECT_FALSE(game.seesText(translated("Network problem message"))) << game.describe();
    expectServicesTimeLeft();
}

TEST_F(AtTheTable, AnOutageWhileHeArrangesIsShownAndHisCountdownIsTheServicesSoonAfter) {
    arrangeThroughAnOutage();
    // The box comes from a failed check during the phase, since he has sent no action of his own.
    EXPECT_TRUE(game.seesText(translated("Network problem message"))) << game.describe();
    game.services().comeBack();
    // Long before his countdown nears its end.
    game.run(kArrangingPhase.checkEvery + 1);
    EXPECT_FALSE(game.seesText(translated("Network problem message"))) << game.describe();
    ASSERT_EQ(player.table().state, State::SET_UP_CARD);
    expectServicesTimeLeft();
}

TEST_F(AtTheTable, BackAtHisSeatAfterARelaunchTheCountdownIsTheServices) {
    letAnnSit(0);
    player.sit(1);
    player.bet();
    game.waitFor<SetUpCardSprite>();
    // Lets 5 s of the phase go by, so that a countdown started afresh would be out by more than
    // the 2 s allowed.
    game.run(5);
    game.relaunch();
    player.goToTable();
    game.waitFor<SetUpCardSprite>();
    expectServicesTimeLeft();
}

TEST_F(AtTheTable, AWordAboutTheBetGoesWithTheBetting) {
    player.sit(1);
    game.waitFor<ChipMenuSprite>();
    // Pressed with no chip placed, to bring up the message that must not outlive the betting.
    game.tap("tick");
    game.waitForText(translated("You haven't bet."));
    player.waitFor(State::SET_UP_CARD);
    game.run(0.6);
    EXPECT_FALSE(game.seesText(translated("You haven't bet."))) << game.describe();
}

TEST_F(AtTheTable, AnActionAtATableThatIsGoneSaysItIsClosedAndTheTablesAreShown) {
    // The 404 tells a table that is gone from a broken network: it is reported as closed and not
    // tried again.
    const auto gone = support::reply(R"({"error":"no such table"})", 404);
    const struct {
        std::string_view path;
        std::function<void()> act;
    } cases[] = {
        {"chinese-poker-games/sit",
         [&] {
             game.services().befall("chinese-poker-games/sit", {.answer = gone});
             player.sit(1);
         }},
        {"chinese-poker-games/confirm-bet",
         [&] {
             player.sit(1);
             game.waitFor<ChipMenuSprite>();
             game.services().befall("chinese-poker-games/confirm-bet", {.answer = gone});
             player.bet();
         }},
        {"chinese-poker-games/set-up-cards",
         [&] {
             player.sit(1);
             player.bet();
             player.arrange();
             // Set only now, since the steps up to here must succeed for the hand-in to be the
             // request that fails.
             game.services().befall("chinese-poker-games/set-up-cards", {.answer = gone});
             game.tap("next");
         }},
    };
    for (const auto& [path, act] : cases) {
        SCOPED_TRACE(path);
        act();
        game.waitForText(translated("Table closed message"));
        EXPECT_FALSE(game.seesText(translated("Network problem message")));
        EXPECT_EQ(game.services().count(path), 1U);
        game.tap("back");
        game.waitFor("table_0");
        EXPECT_FALSE(game.find<GameScene>());
        // Mends the network, starts the records afresh and takes a table again, so that each case
        // begins as the first one did.
        game.services().endMishaps();
        game.services().forgetRequests();
        game.tap("table_0");
        game.waitFor<GameScene>();
    }
}

TEST_F(AtTheTable, ATableThatSomebodyWatchesStaysAndHisSeatIsGiven) {
    watchAnn();
    ann.fallSilent();
    ASSERT_EQ(ann.quit(), 200);
    player.waitFor(State::WAIT_PLAYER);
    // Ann has quit and he only watches; after 150 s the table must still be there to give him a
    // seat.
    game.run(2.5 * 60);

    player.sit(1);
    game.run(3);
    EXPECT_FALSE(game.find<Popup>()) << game.describe();
    EXPECT_TRUE(player.client().userIsOnTable());
}

TEST_F(AtTheTable, ATableThatIsGoneIsSaidToBeClosedAndTheTablesAreShown) {
    player.sit(1);
    player.bet();
    // Both polls get the same answer, so it does not matter which of them he sends next.
    for (const char* poll : {"chinese-poker-games/get", "chinese-poker-games/get-game"})
        game.services().befall(poll, {.answer = support::reply(R"({"error":"no such table"})", 404)});
    game.waitForText(translated("Table closed message"));
    EXPECT_FALSE(game.seesText(translated("Network problem message")));
    game.tap("back");
    game.waitFor("table_0");
    EXPECT_FALSE(game.find<GameScene>());
}

}  // namespace
}  // namespace sanvoria
