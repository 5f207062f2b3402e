/*
 * Pictures the profile popup and the leaderboards, with simulated people to fill them. The popups
 * are opened directly, without going through a menu. What a popup is to show, such as a linked
 * account or the scores, is put in place before it opens.
 */
#include "game/popups/leaderboard_popup.h"
#include "game/popups/profile_sprite.h"
#include "game/popups/select_leaderboard_popup.h"
#include "game/popups/world_leaderboard_popup.h"
#include "game/web/web_player_manager.h"
#include "support/acquaintances.h"
#include "tour/tour.h"

namespace tour {

using namespace sanvoria;

TEST_P(Tour, Profile) {
    game.logIn();
    game.popUp<ProfileSprite>();
    shoot("profile");
    // Each picture follows a tap, so five taps are made, and the loop ends on the page where
    // avatar69.png must be found.
    for (int page = 1; page <= 5; ++page) {
        game.tap("more");
        shoot("profile_avatars_" + std::to_string(page));
    }
    game.tap("avatar69.png");
    shoot("profile_unlock");
    game.tap("yes");
    shoot("profile_unlock_refused");

    Session::getInstance().player.facebook_id = "7";
    game.popUp<ProfileSprite>();
    game.tap("facebook");
    shoot("profile_linked");
}

TEST_P(Tour, ProfileLeaderboards) {
    constexpr int kLasVegas = 2;
    constexpr int kBoard = ScoreManager::kGameScoreBoard;
    game.logIn(41'250);
    support::Acquaintances people(game);
    // Each person gets a third of the one before, in whole chips: 428166, 142722, 47574, 15858 and
    // so on down to 587. The user's 41250 thus falls between the third and the fourth.
    service::Chips chips = 1'284'500;
    for (const char* name : {"Anthony", "阿珍", "Ken", "Jade", "小美", "Maximilian", "Sam"}) {
        support::RemotePlayer& person = people.stranger(name, chips /= 3);
        person.publishScore(kBoard, kLasVegas, chips);
        WebPlayerManager::getInstance().sendRequest(static_cast<int>(person.id()));
        // The request needs a moment to arrive before the other side can accept it.
        game.run(0.1);
        person.acceptFriendship(game.userId());
    }
    const Player& user = Session::getInstance().player;
    ScoreManager::getInstance().publishScore(kBoard, kLasVegas, Score(user.name, 41'250, 0, 4),
                                             user.getSignature(), false);

    game.popUp<LeaderboardPopup>();
    shoot("leaderboard_friends");
    game.popUp<SelectLeaderboardPopup>();
    shoot("leaderboard_cities_1");
    game.tap("more");
    shoot("leaderboard_cities_2");
    game.popUp<WorldLeaderboardPopup>(kBoard, kLasVegas);
    shoot("leaderboard_city");
}

}  // namespace tour
