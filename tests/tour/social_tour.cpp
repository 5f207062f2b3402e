/*
 * Pictures friends, running games and the table chat, all filled by simulated people. The people
 * act first and the game is given time to run, so that their requests, seats and words have
 * arrived when a picture is taken; taps then lead from one picture to the next. Only the chat test
 * reaches its table through the main menu.
 */
#include "game/popups/friends_popup.h"
#include "game/popups/games_popup.h"
#include "game/web/web_player_manager.h"
#include "support/acquaintances.h"
#include "support/table_player.h"
#include "tour/tour.h"

namespace tour {

using namespace sanvoria;

TEST_P(Tour, SocialFriends) {
    game.logIn();
    support::Acquaintances people(game);
    for (const char* name : {"Anthony", "阿珍", "Ken"}) people.asker(name);
    for (const char* name : {"Jade", "小美", "Maximilian", "Sam", "Tony"}) {
        support::RemotePlayer& person = people.stranger(name, 1'284'500);
        WebPlayerManager::getInstance().sendRequest(static_cast<int>(person.id()));
        game.run(0.1);
        person.acceptFriendship(game.userId());
        // Those with an even id take a seat, so the list can hold friends at a table beside
        // friends who are not.
        if (person.id() % 2 == 0) person.sit(person.findTable(), 0);
    }

    game.popUp<FriendsPopup>().setMode(FriendsPopup::Mode::FRIENDS_LIST);
    shoot("social_friends");
    game.tap("requests_long");
    shoot("social_requests");
    game.tapText("Anthony");
    shoot("social_player_card");
    game.tap("back");
    game.tap("invite_more_friends");
    shoot("social_invitation");
}

TEST_P(Tour, SocialRunningGames) {
    game.logIn();
    support::Acquaintances people(game);
    support::RemotePlayer& scout = people.stranger("Scout");
    // The remainder picks both name and position, so Anthony is always given position 0; 26 people
    // make six rounds of four and two more.
    for (int seat = 0; seat < 26; ++seat) {
        people.seated(std::array{"Anthony", "阿珍", "Ken", "Jade"}[seat % 4], scout.findTable(), seat % 4)
            .playAlong();
    }
    // Long enough for all of them to be seated and to finish a deal.
    for (int second = 0; second < 150; ++second) game.step(1);

    game.popUp<GamesPopup>().setTableSchemeID(0);
    shoot("social_running_games");
    game.tapText("000");
    shoot("social_game_info");
}

TEST_P(Tour, SocialChat) {
    game.startAtMainMenu();
    support::TablePlayer player(game);
    player.goToTable();
    support::Acquaintances people(game);
    support::RemotePlayer& ken = people.seated("Ken", player.table().id, 1);
    support::RemotePlayer& jade = people.seated("阿珍", player.table().id, 2);
    for (int round = 0; round < 3; ++round) {
        ken.say("Dare to bet more?");
        jade.say("今天手氣真好");
        game.run(1);
    }

    game.tap("chat_room");
    shoot("social_chat_phrases");
    game.tap("history");
    shoot("social_chat_history");

    // Not `shoot`: these may well end in an ellipsis.
    for (const std::string& text : support::kAwkwardTexts) ken.say(text);
    // The full name is needed: "history" alone matches a button only by its "_button_off.png"
    // frame, and this one is now on.
    game.tap("history_button_on.png");
    game.snapshot(GetParam().name + std::string("/social_chat_awkward"));
}

}  // namespace tour
