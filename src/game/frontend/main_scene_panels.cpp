/*
 * Opens the main menu's panels and acts on their answers. Each panel is opened through pop with a
 * tag and, where the answer matters, a handler that closes the layer and then saves a setting,
 * sends a request or changes the route. The session is the state they share, and what must outlast
 * the run is saved in it before the handler ends.
 */
#include <utility>

#include "game/core/audience.h"
#include "game/core/player_manager.h"
#include "game/core/routes.h"
#include "game/core/translation.h"
#include "game/frontend/main_scene.h"
#include "game/platform/payment_manager.h"
#include "game/popups/age_screen_popup.h"
#include "game/popups/friends_popup.h"
#include "game/popups/leaderboard_popup.h"
#include "game/popups/profile_sprite.h"
#include "game/popups/rules_popup.h"
#include "game/popups/select_leaderboard_popup.h"
#include "game/popups/settings_sprite.h"
#include "game/popups/world_leaderboard_popup.h"
#include "game/web/web_player_manager.h"
#include "game/widgets/popup_sprite.h"

namespace sanvoria {

void MainScene::popBuyChips() {
    announcesPayments_ = false;
    MenuScreen::popBuyChips();
}

void MainScene::popProfile() {
    pop<ProfileSprite>(Tag::Profile, [this](ProfileSprite& profile, int) {
        // An unchanged profile costs no request.
        if (profile.changed) performUpdatePlayerInfo();
        closeLayer(profile);
    });
}

void MainScene::popSettings() {
    pop<SettingsSprite>(Tag::Settings);
}

void MainScene::popRules() {
    pop<RulesPopup>(Tag::Rules, [this](RulesPopup& rules, int) {
        Session& session = Session::getInstance();
        session.settings.rule_viewed = true;
        session.save();
        // The exchange empties the pointer as the cursor goes, so reading the rules a second time
        // does not remove it again.
        if (cursor_) std::exchange(cursor_, nullptr)->removeFromParent();
        closeLayer(rules);
    });
}

void MainScene::popFriends() {
    auto* friends = pop<FriendsPopup>(Tag::Friends, [this](FriendsPopup& popup, int button) {
        closeLayer(popup);
        // The popup must still exist after closeLayer, because the game's number is read from it
        // here.
        if (button == FriendsPopup::kJoin) Routes::getInstance().toSync(SyncInfo::enterGame(popup.gameID));
    });
    using enum FriendsPopup::Mode;
    // Waiting requests come before the list of friends. The popup may be null, as when pop opens
    // nothing.
    if (friends)
        friends->setMode(PlayerManager::getInstance().requests.empty() ? FRIENDS_LIST : REQUESTS_LIST);
}

void MainScene::popLeaderboard() {
    pop<LeaderboardPopup>(Tag::FriendsLeaderboard);
}

void MainScene::popSelectLeaderboard(int board) {
    pop<SelectLeaderboardPopup>(Tag::SelectLeaderboard,
                                [this, board](SelectLeaderboardPopup& choice, int button) {
                                    // Back has to be tested first, since every other button is
                                    // taken for a city below.
                                    if (button == SelectLeaderboardPopup::kBack) return closeLayer(choice);
                                    // The button becomes a city index counted from 0: kFirstCity +
                                    // 2 gives city 2. The empty braces stand for no answer
                                    // handler.
                                    pop<WorldLeaderboardPopup>(Tag::WorldLeaderboard, {}, board,
                                                               button - SelectLeaderboardPopup::kFirstCity);
                                    removeLayer(choice);
                                });
}

void MainScene::popAgeScreen() {
    pop<AgeScreenPopup>(Tag::AgeScreen, [this](AgeScreenPopup& ageScreen, int) {
        closeLayer(ageScreen);
        // Year 0 means that none was chosen, and then nothing is saved.
        if (ageScreen.selectedYear != 0) onYearOfBirthChosen(ageScreen.selectedYear);
    });
}

/// A child meets a notice that nothing closes, and the gate at the next launch.
void MainScene::onYearOfBirthChosen(int year) {
    const auto audience = audienceOf(year);
    Session& session = Session::getInstance();
    // A year without an audience is stored as 0, so the year itself is not kept.
    session.settings.year_of_birth = audience ? year : 0;
    session.save();
    // This comes before the return below, so the platform is told in both cases, and for a child
    // it is told with year 0.
    PaymentManager::getInstance().setAudience(adAudienceOf(session.settings.year_of_birth));
    if (audience) return;
    if (auto* notice = popNotice(Tag::TooYoung, translated("Not allow to play")))
        notice->setButtonVisible(false);
}

void MainScene::popAskQuit() {
    popQuestion(Tag::AskQuit, translated("Do you confirm to quit?"),
                [this](PopupSprite& question, int button) {
                    closeLayer(question);
                    if (button == PopupSprite::kYes) Routes::getInstance().toFarewell();
                });
}

void MainScene::performUpdatePlayerInfo() {
    // Only failure needs handling here: on success the listener in MenuScreen animates the
    // balance.
    request(WebPlayerManager::ON_PLAYER_INFO_UPDATED,
            {.send = [] { WebPlayerManager::getInstance().updatePlayerInfo(&Session::getInstance().player); },
             .failed = [this] { popNotice(Tag::NetworkProblem, translated("Network problem message")); }});
}

}  // namespace sanvoria
