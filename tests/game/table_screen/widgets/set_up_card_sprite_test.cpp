/*
 * The layer for arranging a hand is driven by taps on its cards and buttons, and the tests compare
 * the resulting card order, the declared natural and how often the hand was handed back. A hand
 * can leave through the next button, through a true declaration or when time runs out.
 */
#include "game/table_screen/widgets/set_up_card_sprite.h"

#include "game/table_screen/widgets/widget_test.h"
#include "rules/house_rules.h"
#include "support/seated_table.h"

namespace sanvoria {
namespace {

using poker::NaturalType;

struct Arranging : WidgetTest {
    Arranging() { layer.setCards(kPlainCards); }
    // The popup reports a button each time it hands the hand back, so this count shows a second
    // hand-back too.
    std::size_t handBacks() const { return game.reportedButtons.size(); }

    SetUpCardSprite& layer = game.popUp<SetUpCardSprite>();
};

TEST_F(Arranging, TwoTapsExchangeCardsAndTheRowsAreJudgedAgain) {
    // The legend shows each icon once.
    EXPECT_EQ(game.pictures("zitch_icon.png").size(), 1);
    game.tap("card1.png");
    EXPECT_TRUE(game.sees("card_selected.png"));
    game.tap("card51.png");

    poker::CardList expected = kPlainCards;
    // Cards 1 and 51 are the first and last. Exchanging them breaks both the pair and the flush,
    // so two rows join the legend: 1 + 2 = 3 icons.
    std::swap(expected.front(), expected.back());
    EXPECT_EQ(layer.cards, expected);
    EXPECT_FALSE(game.sees("card_selected.png"));
    EXPECT_EQ(game.pictures("zitch_icon.png").size(), 3);
}

// The second tap on card 1 drops it, so card 51 is a fresh selection, which the background drops.
// Had any selection survived, the tap on card 2 would have exchanged two cards.
TEST_F(Arranging, TheSameCardOrTheBackgroundDropsTheSelection) {
    game.tap("card1.png");
    game.tap("card1.png");
    game.tap("card51.png");
    game.tapAt(kWindowCentre);
    EXPECT_FALSE(game.sees("card_selected.png"));
    game.tap("card2.png");
    EXPECT_EQ(layer.cards, kPlainCards);
}

TEST_F(Arranging, TheCursorPointsOutANaturalButNextDeclaresNone) {
    layer.setCards(kNaturalCards);
    // The first exchange breaks the three flushes and the second restores them.
    for (const bool isNatural : {false, true}) {
        game.tap("card1.png");
        game.tap("card14.png");
        EXPECT_EQ(game.sees("cursor.png"), isNatural);
    }
    game.tap("next");
    EXPECT_EQ(handBacks(), 1);
    EXPECT_EQ(layer.declaredNatural, NaturalType::NO_NATURAL);
}

TEST_F(Arranging, AFalseDeclarationIsRefusedAndATrueOneIsHandedBackOnce) {
    layer.setCards(kNaturalCards);
    game.tap("declare");
    EXPECT_FALSE(game.sees("cursor.png"));
    game.tap("6_pairs");
    game.waitForText("do not form that natural");
    EXPECT_EQ(handBacks(), 0);

    game.tap("back");
    game.tap("3_flushes");
    EXPECT_EQ(handBacks(), 1);

    // Neither the next button nor the end of the time may hand back a hand that has already gone.
    game.tap("next");
    game.run(poker::kArranging.seconds);
    EXPECT_EQ(handBacks(), 1);
    EXPECT_EQ(layer.declaredNatural, NaturalType::THREE_FLUSHES);
}

TEST_F(Arranging, TimeRunsOutAlsoBehindAPopup) {
    // The list of naturals stays open while the clock runs.
    game.tap("declare");
    ASSERT_TRUE(game.runUntil([this] { return handBacks() > 0; }));
    EXPECT_NEAR(layer.progressSprite->elapsed, poker::kArranging.seconds, 0.1);
    EXPECT_EQ(layer.cards, kPlainCards);
    EXPECT_EQ(layer.declaredNatural, NaturalType::NO_NATURAL);
}

TEST_F(Arranging, TheSeatListShowsEveryBetButTheBankersAndLeadsBack) {
    auto& table = support::seatFourPlayers();
    // Banker 2 loses the bet of 150 and gets the banker mark. Position 4 matches no seat, so all
    // four bets show and no mark does.
    for (const int banker : {2, 4}) {
        table.banker_position = banker;
        game.tap("users");
        EXPECT_THAT(texts(), testing::IsSupersetOf({"Ann", "Ben", "Cleo", "Dan", "50", "100", "200"}));
        EXPECT_EQ(game.seesText("150"), banker != 2);
        EXPECT_EQ(game.sees("banker.png"), banker == 2);
        EXPECT_FALSE(game.sees("next"));
        game.tap("back");
    }
    game.waitFor("next");
}

TEST_F(Arranging, ABrokenHandShowsItsRealCardsAndIsNoNatural) {
    for (const poker::CardList& cards : kBrokenHands) {
        layer.setCards(cards);
        EXPECT_EQ(picturesWith("card").size(), std::ranges::count_if(cards, poker::isCardCode));
        game.tap("declare");
        game.tap("no_face_cards");
        // The first step back leaves the refusal message and the second leaves the list of
        // naturals.
        game.tap("back");
        game.run(0.6);
        game.tap("back");
        game.waitFor("next");
    }
    EXPECT_EQ(handBacks(), 0);
}

}  // namespace
}  // namespace sanvoria
