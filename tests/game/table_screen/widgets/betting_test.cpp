/*
 * These tests put bet stacks, chip menus and the buy-in popup on a bare screen, then check the
 * pictures, texts and reported buttons after calls, taps and drags. The chip tests work on widgets
 * that are handed their amounts directly. The buy-in tests share a fixture whose popup opens
 * before each test body and must be given a scheme and balance before its amount means anything.
 */
#include <set>

#include "game/core/session.h"
#include "game/store/buy_chips_popup.h"
#include "game/table_screen/widgets/bet_sprite.h"
#include "game/table_screen/widgets/buy_in_popup.h"
#include "game/table_screen/widgets/chip_menu_sprite.h"
#include "game/table_screen/widgets/widget_test.h"

namespace sanvoria {
namespace {

using poker::TableScheme;
using Betting = WidgetTest;

// Each stack has five picture slots, and unused ones hold the transparent chip. 150 becomes 100 +
// 50, placed in the middle slots with the larger chip drawn last and so on top.
TEST_F(Betting, ABetIsACentredStackOfAtMostFiveChipsWithTheLargestOnTop) {
    const std::string none = "chipTransparent.png";
    auto& bet = show<BetSprite>();
    bet.setBet(150);
    EXPECT_EQ(picturesWith("chip"), (Names{none, none, "chip50Off.png", "chip100Off.png", none}));
    EXPECT_EQ(texts(), Names{"150"});

    // 950 would need six chips. The five slots hold 500 + 4 x 100 = 900, and the last 50 shows
    // only in the label.
    bet.setBet(950);
    EXPECT_EQ(picturesWith("chip"), (Names{"chip100Off.png", "chip100Off.png", "chip100Off.png",
                                           "chip100Off.png", "chip500Off.png"}));
    bet.setBet(0);
    EXPECT_EQ(picturesWith("chip"), Names(5, none));
    EXPECT_EQ(texts(), Names{});
    EXPECT_FALSE(game.sees("gold_dialog.png"));
}

TEST_F(Betting, EveryCityHasItsChips) {
    for (int city = 0; city < TableScheme::kCityCount; ++city) {
        const TableScheme scheme(2 * city);
        show<ChipMenuSprite>(scheme, scheme.maxBuyIn, 0).setBetInfo(0, scheme.maxBet, scheme.maxBuyIn, false);
        const Names buttons = picturesWith("chip_");
        // The set drops repeated names, so a city that drew two buttons with the same picture
        // would give fewer than 4.
        EXPECT_EQ(std::set(buttons.begin(), buttons.end()).size(), 4) << city;
        auto& bet = show<BetSprite>();
        for (const std::int64_t chip : scheme.chips) bet.setBet(chip);
    }
    // The picture is that of the largest chip not above the amount, while the menu's own name
    // spells out the amount itself.
    EXPECT_EQ(BetSprite::chipNameFromAmount(999'999), "chip500KOff.png");
    EXPECT_EQ(BetSprite::chipNameFromAmount(40'000'000'000'000), "chip10TOff.png");
    EXPECT_EQ(ChipMenuSprite::chipNameFromAmount(40'000'000'000'000), "40T");
}

// A chip must fit on top of the bet already placed. At 900 of 1000 there is room for 100, which
// leaves chips 0 and 1. At 50 with a balance of 100 only 50 is left, so chip 1 drops out too.
// Reset needs a bet to take back, and a banker can press neither chips nor reset.
TEST_F(Betting, OnlyChipsThatFitTheBalanceAndTheLimitCanBePressed) {
    const struct {
        std::int64_t bet, balance;
        bool isBanker;
        std::vector<int> live;
    } cases[]{
        {0, 1000, false, {0, 1, 2, 3}},
        {900, 5000, false, {0, 1, ChipMenuSprite::kReset}},
        {50, 100, false, {0, ChipMenuSprite::kReset}},
        {50, 5000, true, {}},
    };
    std::vector<int> pressed;
    auto& menu = show<ChipMenuSprite>(TableScheme(0), 1000, 0);
    menu.setCallbackFunc([&](int button) { pressed.push_back(button); });
    for (auto [bet, balance, isBanker, live] : cases) {
        menu.setBetInfo(bet, 1000, balance, isBanker);
        for (const auto* button : game.all<engine::MenuItem>()) game.tap(*button);
        // These two buttons stay live in every case, even for the banker.
        live.insert(live.end(), {ChipMenuSprite::kConfirm, ChipMenuSprite::kBuyIn});
        EXPECT_THAT(std::exchange(pressed, {}), testing::UnorderedElementsAreArray(live)) << bet;
    }
    EXPECT_EQ(game.playedEffects(), Names{});
}

// The popup is a member, so it is already open when a test starts.
struct BuyIn : WidgetTest {
    engine::Point knob() { return game.centreOf(*game.pictures("dollar").at(0)); }

    BuyInPopup& popup = game.popUp<BuyInPopup>();
};

// The amount can exceed the balance: 4999 starts at 5000, and 500 is lifted to the minimum of
// 1000. Then the store button takes the place of the buy-in button. 20'000 is cut to the maximum
// of 10'000.
TEST_F(BuyIn, StartsAtTheBalanceAndOffersTheStoreWhenThatIsTooLittle) {
    const struct {
        int scheme;
        std::int64_t balance, amount;
    } cases[]{
        {0, 5000, 5000}, {0, 5050, 5000},     {0, 4999, 5000},
        {0, 500, 1000},  {0, 20'000, 10'000}, {26, 1'999'999'999'999'990, 1'960'000'000'000'000},
    };
    for (const auto& [scheme, balance, amount] : cases) {
        popup.setTableSchemeAndUserBalance(TableScheme(scheme), balance);
        EXPECT_EQ(popup.buyInAmount, amount);
        EXPECT_EQ(game.sees("buy_in"), amount <= balance) << balance;
        EXPECT_EQ(game.sees("buy_chips"), amount > balance) << balance;
    }
}

TEST_F(BuyIn, ButtonsAndKnobMoveInStepsBetweenTheLimits) {
    popup.setTableSchemeAndUserBalance(TableScheme(0), 3000);
    game.tap("add_buy_in");
    // One step above the balance of 3000 is enough to take the buy-in button away.
    EXPECT_EQ(popup.buyInAmount, 3100);
    EXPECT_FALSE(game.sees("buy_in"));

    // Dragging far past either end stops at the limit, and a further press on the button there
    // changes nothing.
    game.drag(knob(), {639, knob().y});
    game.tap("add_buy_in");
    EXPECT_EQ(popup.buyInAmount, 10'000);
    game.drag(knob(), {0, knob().y});
    game.tap("minus_buy_in");
    EXPECT_EQ(popup.buyInAmount, 1000);

    // From the minimum, 48 units are worth 1000. The knob ends 175 left of the centre, so the
    // minimum lies at 223 left.
    game.drag(knob(), knob() + engine::Point{48, 0});
    EXPECT_EQ(popup.buyInAmount, 2000);
    EXPECT_NEAR(knob().x, kWindowCentre.x - 175, 0.01);

    game.tap("buy_in");
    EXPECT_EQ(game.reportedButtons, std::vector{BuyInPopup::kBuyIn});
}

TEST_F(BuyIn, FollowsAPurchaseInTheStore) {
    popup.setTableSchemeAndUserBalance(TableScheme(0), 500);
    game.tap("buy_chips");
    EXPECT_FALSE(game.sees("buy_into_game_title.png"));

    // The balance has to change before the store closes, because the popup takes its new amount
    // from it on return.
    Session::getInstance().player.balance = 7000;
    game.waitFor<BuyChipsPopup>().purchased = true;
    game.run(0.6);
    game.tapAt(kWindowCentre + Popup::kBottomAt);
    game.run(0.6);
    EXPECT_EQ(popup.buyInAmount, 7000);
    EXPECT_TRUE(game.sees("buy_into_game_title.png"));
    EXPECT_FALSE(game.find<BuyChipsPopup>());
    // The trip to the store is handled inside the popup and is not reported as one of its buttons.
    EXPECT_TRUE(game.reportedButtons.empty());
}

}  // namespace
}  // namespace sanvoria
