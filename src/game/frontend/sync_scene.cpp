#include "game/frontend/sync_scene.h"

#include <utility>

#include "game/core/translation.h"
#include "game/platform/payment_manager.h"
#include "game/store/advertisement_popup.h"
#include "game/table_client/chinese_poker_manager.h"
#include "game/web/web_player_manager.h"
#include "game/widgets/popup_sprite.h"

namespace sanvoria {
namespace {

/// From entering the table, so that this screen does not just flash by.
constexpr double kShortestStay = 0.5;

ChinesePokerManager& tables() {
    return ChinesePokerManager::getInstance();
}

}  // namespace

SyncScene::SyncScene(const SceneInfo& info) : info_(info) {
    showSynchronizing();
    PaymentManager::getInstance().hideBanner();
    tables().game.id != 0 ? performQuit() : followRoute();
}

void SyncScene::beginStep(float percent, std::string_view event, RetriedRequest::Steps steps) {
    setPercent(percent);
    steps.failed = [this] { popNetworkProblem(); };
    request(event, steps);
}

void SyncScene::followRoute() {
    if (info_.nextScene == NextScene::MAIN_SCENE) {
        performGetUserInfo();
    } else if (info_.nextScene == NextScene::GAME_SCENE) {
        info_.gameID != 0 ? performEnterGame(info_.gameID)
                          : performGetGameID(info_.tableSchemeID, info_.exceptGameID);
    }
}

void SyncScene::performQuit() {
    const auto done = [this] {
        tables().resetGame();
        followRoute();
    };
    beginStep(10, ChinesePokerManager::ON_PLAYER_QUIT_ONLINE,
              {.send = [] { tables().quit(); }, .done = done});
}

void SyncScene::performGetGameID(int tableSchemeID, int exceptGameID) {
    beginStep(10, ChinesePokerManager::ON_GAME_ID_RECEIVED,
              {.send = [=] { tables().getGameID(tableSchemeID, exceptGameID, tables().enteredGameIDs); },
               .received = [this](int gameID) { performEnterGame(gameID); },
               .refused = [this](int) { popNoAvailableTables(); }});
}

void SyncScene::performEnterGame(int gameID) {
    const auto send = [gameID] {
        tables().resetGame();
        tables().enter(gameID);
    };
    const auto done = [this] {
        enteredAt_ = base::now();
        performGetUserInfo();
    };
    // A table that has closed stays closed, so it is not asked for again.
    beginStep(25, ChinesePokerManager::ON_GAME_ENTERED,
              {.send = send, .done = done, .refused = [this](int) { popTableClosed(); }});
}

void SyncScene::performGetUserInfo() {
    beginStep(
        50, WebPlayerManager::ON_PLAYER_INFO_RECEIVED,
        {.send = [] { WebPlayerManager::getInstance().getPlayerInfo(); },
         .done =
             [this] { info_.nextScene == NextScene::GAME_SCENE ? performGetTime() : performGetRequests(); }});
}

void SyncScene::performGetTime() {
    beginStep(60, ChinesePokerManager::ON_TIME_RECEIVED,
              {.send = [] { tables().getTime(); }, .done = [this] { performGetFriends(); }});
}

void SyncScene::performGetFriends() {
    beginStep(70, WebPlayerManager::ON_FRIENDS_RECEIVED,
              {.send = [] { WebPlayerManager::getInstance().getFriends(); }, .done = [this] { finish(); }});
}

void SyncScene::performGetRequests() {
    beginStep(80, WebPlayerManager::ON_REQUESTS_RECEIVED,
              {.send = [] { WebPlayerManager::getInstance().getRequests(); }, .done = [this] { finish(); }});
}

void SyncScene::finish() {
    setPercent(100);
    PaymentManager::getInstance().hideBanner();
    info_.nextScene == NextScene::GAME_SCENE ? openTable() : popAdvertisement();
}

void SyncScene::openTable() {
    everyFrame([this](float) {
        if (intervalHasPassed(enteredAt_, kShortestStay)) Routes::getInstance().toTable();
    });
}

void SyncScene::popAdvertisement() {
    pop<AdvertisementPopup>(Tag::Advertisement, [this](AdvertisementPopup& adBreak, int button) {
        closeLayer(adBreak);
        // The main menu plays the video when it is started with the button's tag.
        const Routes& routes = Routes::getInstance();
        button == AdvertisementPopup::kVideoAccepted ? routes.toMainMenuWithTag(button) : routes.toMainMenu();
    });
}

void SyncScene::popDeadEnd(Tag tag, std::string_view textKey, std::function<void()> next) {
    if (!next) next = Routes::getInstance().toMainMenu;
    popNotice(tag, translated(textKey), [this, next = std::move(next)](PopupSprite& box, int) {
        closeLayer(box, [next] {
            PaymentManager::getInstance().hideBanner();
            next();
        });
    });
}

}  // namespace sanvoria
