/*
 * Plays what two people do together on top of local services: meeting, making friends, chatting
 * and entering a running game. The fixture puts the user at the main menu and Ann, a remote
 * player, at a table, so there is a game to be found. The tests then drive the screens by taps and
 * check what is shown, what the client holds or what the services counted. Ann acts straight on
 * the services, so the game needs some time or a new screen before it shows what she did.
 */
#include <gtest/gtest.h>

#include "base/format.h"
#include "game/core/translation.h"
#include "game/popups/chat_room_popup.h"
#include "game/popups/game_info_popup.h"
#include "game/popups/player_popup.h"
#include "game/table_screen/game_scene.h"
#include "support/acquaintances.h"
#include "support/table_player.h"

namespace sanvoria {
namespace {

class Company : public testing::Test {
protected:
    Company() {
        game.startAtMainMenu();
        ann.sit(table, 2);
        ann.playAlong();
    }

    /// From the main menu, through the list of running games.
    void lookAtAnnsTableInTheList() {
        game.tap("single_game");
        game.waitFor("find");
        game.run(1);
        game.tap(*game.pictures("find").front());
        // Tables are listed with at least four digits, so table 7 is looked for as 0007.
        game.tapText(base::format("%04d", static_cast<int>(table)));
        game.waitFor<GameInfoPopup>();
    }

    void expectToBeAtAnnsTable() {
        game.waitFor<GameScene>();
        EXPECT_EQ(player.table().id, table);
        game.waitForText("Ann");
    }

    support::OnlineGame game;
    support::TablePlayer player{game};
    support::RemotePlayer ann{game.services(), "Ann"};
    // Needs ann, so it is declared after her; it is set before the constructor's body seats her
    // there.
    service::TableId table = ann.findTable();
};

TEST_F(Company, APlayerMetAtTheTableBecomesAFriend) {
    player.goToTable();
    expectToBeAtAnnsTable();
    game.tap("avatar7.png");
    game.tap("add_friend");
    game.tap("back");
    EXPECT_EQ(ann.acceptFriendship(game.userId()), 200);

    game.run(1);
    game.pressBack();
    game.tap("yes");
    game.tap("next");
    game.tap("friends");
    game.tapText("Ann");
    game.waitFor<PlayerPopup>();
    // The disabled button stands for a friendship that exists already and cannot be asked for
    // again.
    EXPECT_TRUE(game.sees("add_friend_button_disabled.png"));
}

TEST_F(Company, HeAcceptsARequestJoinsHerTableChatsAndReadsTheHistory) {
    ann.askFriendship(game.userId());
    game.relaunch();
    game.tap("friends_dot");
    game.tap("accept");
    game.tap("friends_long");
    game.tap("join");
    expectToBeAtAnnsTable();
    player.sit(0);

    game.tap("chat_room");
    game.tapText(translated("Thank you"));
    game.run(1);
    EXPECT_FALSE(game.find<ChatRoomPopup>());
    EXPECT_TRUE(game.seesText(translated("Thank you")));
    // The percent sign would be spoiled if the line were ever used as a format string.
    ann.say("Welcome, 100%");

    game.tap("chat_room");
    game.tap("history");
    game.waitForText("Ann:Welcome, 100%");
    // The colon tells a line of the history, made of name and text, from the bare text.
    EXPECT_TRUE(game.seesText(':' + translated("Thank you")));
}

TEST_F(Company, HeFindsARunningGameLooksAtItAndPlaysThere) {
    lookAtAnnsTableInTheList();
    game.waitForText("Ann");
    game.tap("back");
    game.tap("enter");
    expectToBeAtAnnsTable();
    player.sit(0);
    player.playDeal();
    EXPECT_EQ(player.seat().balance, game.serviceBalance());
}

TEST_F(Company, ARunningGameThatClosesBeforeHeEntersIsSaidToBeClosedAndTheTablesAreShown) {
    lookAtAnnsTableInTheList();
    game.tap("back");
    // The table goes while he looks at the list.
    game.services().befall("chinese-poker-games/enter",
                           {.answer = support::reply(R"({"error":"no such table"})", 404)});
    game.tap("enter");
    game.waitForText(translated("Table closed message"));
    EXPECT_FALSE(game.seesText(translated("Network problem message")));
    // One request only: a 404 is final and is not tried again as a lost answer would be.
    EXPECT_EQ(game.services().count("chinese-poker-games/enter"), 1U);
    game.tap("back");
    game.waitFor("table_0");
    EXPECT_FALSE(game.find<GameScene>());
}

TEST_F(Company, AwkwardLinesStayInsideTheTablesBubbles) {
    player.goToTable();
    for (const bool seated : {false, true}) {
        if (seated) player.sit(0);
        for (const std::string& text : support::kAwkwardTexts) {
            game.run(1);
            player.client().sendMessage(text);
            game.step();
            EXPECT_TRUE(support::showsInsideItsBox(game, text)) << text;
        }
    }
}

}  // namespace
}  // namespace sanvoria
