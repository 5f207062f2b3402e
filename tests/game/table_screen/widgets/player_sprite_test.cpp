/*
 * A single seat panel is tapped, filled and refreshed, and its visible texts, pictures and pressed
 * buttons are compared after each step. Several tests depend on game time, since balances and chat
 * lines change while the game runs.
 */
#include "game/table_screen/widgets/player_sprite.h"

#include "game/table_screen/widgets/widget_test.h"

namespace sanvoria {
namespace {

struct SeatPanel : WidgetTest {
    PlayerSprite& panel = show<PlayerSprite>();
};

// Both taps hit the same point, and each reports one button: once the sit button is shown, the
// avatar button beneath it no longer gets the press.
TEST_F(SeatPanel, TheSitButtonCoversTheAvatarButton) {
    std::vector<int> pressed;
    panel.setCallbackFunc([&](int button) { pressed.push_back(button); });
    game.tapAt(kWindowCentre);
    panel.showButton();
    game.tapAt(kWindowCentre);
    EXPECT_EQ(pressed, (std::vector{PlayerSprite::kAvatarButton, PlayerSprite::kSitButton}));
}

// The run gives the first balance time to interfere, and it must not overwrite the later 25'000.
// Bet and winnings share one text, so each replaces the other.
TEST_F(SeatPanel, BetAndAmountWonTakeTurnsAndTheLatestBalanceHolds) {
    panel.setBalance(100, true);
    panel.setBalance(25'000, false);
    panel.setBet(50);
    game.run(0.3);
    EXPECT_EQ(texts(), (Names{"25.0K", "50"}));
    panel.setAmountWon(150, true);
    EXPECT_EQ(texts(), (Names{"25.0K", "+150"}));
    panel.setBet(100);
    EXPECT_EQ(texts(), (Names{"25.0K", "100"}));
}

TEST_F(SeatPanel, TheWaitingBubbleKeepsItsNameUntilItIsHidden) {
    panel.showWaitingPlayer("Ann");
    panel.showWaitingPlayer("Ben");
    EXPECT_EQ(texts(), Names{"Ann"});
    panel.hideWaitingPlayer();
    EXPECT_EQ(picturesWith("waiting"), Names{});
    panel.showWaitingPlayer("Ben");
    EXPECT_EQ(texts(), Names{"Ben"});
}

// Each line has its own clock. At 3.1 seconds the first is gone while the second is 1.1 old; at
// 5.1 the second is gone too.
TEST_F(SeatPanel, EachChatLineStaysThreeSeconds) {
    panel.showMessage("one", false);
    game.run(2);
    panel.showMessage("two", true);
    EXPECT_EQ(texts(), (Names{"one", "two"}));
    game.run(1.1);
    EXPECT_EQ(texts(), Names{"two"});
    game.run(2);
    EXPECT_EQ(picturesWith("message"), Names{});
}

TEST_F(SeatPanel, APictureIsFetchedOnceHoweverOftenTheSeatIsRefreshed) {
    ChinesePokerPlayerSession seat;
    seat.avatar_index = 7;
    panel.setAvatar(seat);
    EXPECT_TRUE(game.sees("avatar7.png"));

    seat.user.avatar_mode = Player::AvatarMode::FACEBOOK_AVATAR;
    seat.user.picture_url = "http://pictures.test/ann";
    panel.setAvatar(seat);
    // The first request is still unanswered here, so the repeated call must not send another.
    panel.setAvatar(seat);
    EXPECT_EQ(game.peer().count("ann"), 1);
}

}  // namespace
}  // namespace sanvoria
