/*
 * Opens the friends popup on its two tabs against local services, and checks its rows, the answers
 * to requests, invitations and the player card reached from a row. Failures and delays are set on
 * the services before the popup asks. The request counts then show how often a step was retried,
 * and the pictures and labels show what the user is left with.
 */
#include "game/popups/friends_popup.h"

#include <gmock/gmock.h>

#include "game/core/player_manager.h"
#include "game/core/translation.h"
#include "game/popups/player_popup.h"
#include "support/acquaintances.h"

namespace sanvoria {
namespace {

using Mode = FriendsPopup::Mode;

class Friends : public testing::Test {
protected:
    Friends() { game.logIn(); }

    // The 0.2 s give the local services time to answer and the popup time to retry, so the rows
    // are settled on return unless an answer is delayed.
    FriendsPopup& open(Mode mode) {
        auto& popup = game.popUp<FriendsPopup>();
        popup.setMode(mode);
        game.run(0.2);
        return popup;
    }

    /// Shows these friends as the ones stored, of whom the service has no news.
    FriendsPopup& openWith(std::vector<Player> friends) {
        // The failing fetch leaves this list as it is; a successful one could replace it with the
        // service's own.
        PlayerManager::getInstance().friends = std::move(friends);
        services.fail("friends/friends");
        return open(Mode::FRIENDS_LIST);
    }

    bool offersFriendship(const Player& player) {
        game.popUp<PlayerPopup>().setPlayer(player);
        game.step();
        return game.sees("add_friend");
    }

    support::OnlineGame game;
    support::LocalServices& services = game.services();
    support::Acquaintances people{game};
};

TEST_F(Friends, OnlyOneWhoIsPlayingCanBeJoined) {
    std::vector<Player> friends{{"Away", "", 7, 1, 0}, {"Idle", "", 8, 2, 0}, {"Busy", "", 9, 3, 0}};
    // The first friend keeps the default status and is shown offline. The other two count as
    // online, but only the one at a table gets a join button.
    friends[1].status = 1;
    friends[2].status = Player::kPlaying;
    friends[2].chinese_poker_game_id = 42;
    const FriendsPopup& popup = openWith(friends);
    EXPECT_EQ(game.pictures("offline.png").size(), 1);
    EXPECT_EQ(game.pictures("online.png").size(), 2);
    EXPECT_EQ(game.pictures("join").size(), 1);
    // Accept buttons belong to the requests tab.
    EXPECT_FALSE(game.sees("accept"));

    game.tap("join");
    EXPECT_EQ(game.reportedButtons, std::vector{FriendsPopup::kJoin});
    EXPECT_EQ(popup.gameID, 42);
}

TEST_F(Friends, AfterThreeFailedFetchesTheOldRowsStay) {
    EXPECT_FALSE(openWith({{"Ann", "", 7, 1, 0}}).isSpinning());
    // Three tries, then silence: the stored row stays and no message box opens.
    EXPECT_EQ(services.count("friends/friends"), 3);
    EXPECT_TRUE(game.seesText("Ann"));
    EXPECT_FALSE(game.find<PopupSprite>());
}

TEST_F(Friends, EachAnswerToARequestIsRetriedOnItsOwnWhileItsRowGoesAtOnce) {
    for (const char* name : {"Ann", "Ben", "Cleo"}) people.asker(name);
    open(Mode::REQUESTS_LIST);
    // The first three accept requests get no reply. Two presses send 2, and the three lost ones
    // are each repeated, which makes the 5 counted below. The rejection fails each time and is
    // given up after 3.
    services.befall("friends/accept", {.answer = support::noReply(), .delay = 0.5, .times = 3});
    services.fail("friends/reject");

    game.tap("accept");
    game.tap("accept");
    game.tap("reject");
    // The rows go on the press itself; the replies have not come yet at this moment.
    EXPECT_FALSE(game.find<FriendPlayerSprite>());
    game.run(3);
    EXPECT_EQ(services.count("friends/accept"), 5);
    EXPECT_EQ(services.count("friends/reject"), 3);

    game.tap("friends_long");
    game.run(0.2);
    // Both accepted askers have become friends. The rejection never got through, so that asker is
    // back when the requests are fetched anew.
    EXPECT_EQ(game.all<FriendPlayerSprite>().size(), 2);
    game.tap("requests_long");
    game.run(0.2);
    EXPECT_EQ(game.pictures("accept").size(), 1);
}

TEST_F(Friends, RowsBeyondTheEndOfTheOtherTabsListAreBlankAndTakeNoPresses) {
    const FriendsPopup& popup = openWith(std::vector<Player>(12, {"Ann", "", 7, 1, 0}));
    // The requests stay unanswered for 5 s, so the tab has been changed while the old friends'
    // rows are still on view.
    services.befall("friends/requests", {.delay = 5});
    game.tap("requests_long");
    game.tapText("Ann");
    EXPECT_FALSE(game.find<PlayerPopup>());
    // The list behind the rows is now the empty one for requests. Rows redrawn while scrolling
    // therefore come up blank, though there were twelve friends.
    game.drag({320, 420}, {320, 1100}, 1);
    EXPECT_FALSE(game.find<FriendPlayerSprite>());
    EXPECT_TRUE(popup.isSpinning());

    game.showBackdrop();
    // Runs past the delayed answer. The closed popup must neither use it nor ask again.
    game.run(6);
    EXPECT_EQ(services.count("friends/requests"), 1);
}

TEST_F(Friends, InvitingNeedsALinkedAccount) {
    open(Mode::FRIENDS_LIST);
    game.tap("invite_more_friends");
    game.waitForText(translated("Link facebook message"));
    EXPECT_THAT(game.platform().callsOf("share"), testing::IsEmpty());
    game.tap("back");

    // Setting the id in the session is enough to count as linked, and the same press now shares.
    Session::getInstance().player.facebook_id = "99";
    game.tap("invite_more_friends");
    EXPECT_EQ(game.platform().callsOf("share").size(), 1);
    EXPECT_THAT(game.reportedButtons, testing::IsEmpty());
}

TEST_F(Friends, AwkwardNamesStayInsideTheirBoxesOnRowAndCard) {
    for (const std::string& name : support::kAwkwardTexts) {
        openWith({{name, name, 7, 1, 0}});
        // Pressing the picture opens the card over the row, so the check below covers the name in
        // both places.
        game.tap("avatar1.png");
        game.run(0.6);
        ASSERT_TRUE(game.find<PlayerPopup>());
        EXPECT_TRUE(support::showsInsideItsBox(game, name));
    }
}

TEST_F(Friends, OnlyAStrangersCardOffersFriendship) {
    PlayerManager::getInstance().friends = {{"Ann", "", 7, 1, 0}};
    // Among these ids are that of a friend in the list and the user's own; neither card may offer
    // friendship.
    for (const int id : {0, 7, 1000, game.userId()}) EXPECT_FALSE(offersFriendship({"", "", id, 1, 0})) << id;
    EXPECT_TRUE(offersFriendship({"Ben", "", 8, 1, 1'234'567}));
    EXPECT_TRUE(game.seesText("$1,234,567"));

    services.fail("friends/request");
    game.tap("add_friend");
    game.run(0.2);
    // The button is disabled after the first press. Pressing it again must send nothing, so the
    // count stays at the three tries of the one request.
    game.tap(*game.pictures("add_friend_button_disabled.png").at(0));
    game.run(0.2);
    EXPECT_EQ(services.count("friends/request"), 3);
}

}  // namespace
}  // namespace sanvoria
