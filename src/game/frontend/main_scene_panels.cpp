#include "game/core/routes.h"
#include "game/core/translation.h"
#include "game/frontend/main_scene.h"
#include "game/platform/payment_manager.h"
#include "game/web/web_player_manager.h"
#include "game/widgets/popup_sprite.h"

namespace sanvoria {

void MainScene::popBuyChips() {
    announcesPayments_ = false;
    MenuScreen::popBuyChips();
}

void MainScene::popProfile() {}

void MainScene::popSettings() {}

void MainScene::popRules() {}

void MainScene::popFriends() {}

void MainScene::popLeaderboard() {}

void MainScene::popSelectLeaderboard(int) {}

void MainScene::popAgeScreen() {}

void MainScene::popAskQuit() {
    popQuestion(Tag::AskQuit, translated("Do you confirm to quit?"),
                [this](PopupSprite& question, int button) {
                    closeLayer(question);
                    if (button == PopupSprite::kYes) Routes::getInstance().toFarewell();
                });
}

void MainScene::performUpdatePlayerInfo() {
    request(WebPlayerManager::ON_PLAYER_INFO_UPDATED,
            {.send = [] { WebPlayerManager::getInstance().updatePlayerInfo(&Session::getInstance().player); },
             .failed = [this] { popNotice(Tag::NetworkProblem, translated("Network problem message")); }});
}

}  // namespace sanvoria
