#include "game/core/routes.h"
#include "game/core/translation.h"
#include "game/frontend/start_scene.h"
#include "game/web/web_player_manager.h"
#include "game/widgets/avatar_view.h"
#include "game/widgets/popup_sprite.h"

namespace sanvoria {
namespace {

WebPlayerManager& accounts() {
    return WebPlayerManager::getInstance();
}

Player& user() {
    return Session::getInstance().player;
}

/// A new account is offered the main menu's video at once; an older one that is new to this device waits.
void startVideoClockOfOldAccount() {
    constexpr double kNewAccountSeconds = 120;
    Session& session = Session::getInstance();
    const double accountAge = base::now() - static_cast<double>(session.player.created_at);
    if (accountAge > kNewAccountSeconds && session.settings.rewarded_video_time == 0) {
        session.settings.rewarded_video_time = base::now();
        session.save();
    }
}

}  // namespace

void StartScene::performSignUp() {
    beginState(State::SIGN_UP, 0);
    request(WebPlayerManager::ON_SIGNED_UP, {.send = [] { accounts().signUp(&user()); },
                                             .done = [this] { performLogIn(); },
                                             .failed = [this] { popNetworkProblem(); }});
}

void StartScene::performLogIn() {
    beginState(State::LOG_IN, 10);
    request(WebPlayerManager::ON_LOGGED_IN, {.send = [] { accounts().logIn(user().email, user().password); },
                                             .done = [this] { performGetUserInfo(State::GET_USER_INFO); },
                                             .failed = [] { Routes::getInstance().toLogIn(); }});
}

void StartScene::performGetUserInfo(State state) {
    beginState(state, state == State::GET_USER_INFO ? 20 : 60);
    request(WebPlayerManager::ON_PLAYER_INFO_RECEIVED, {.send = [] { accounts().getPlayerInfo(); },
                                                        .done = [this] { onUserInfo(); },
                                                        .failed = [this] { popNetworkProblem(); }});
}

void StartScene::onUserInfo() {
    startVideoClockOfOldAccount();
    if (user().facebook_id.empty()) return performGetRequests();
    state_ == State::GET_USER_INFO ? performGetRobot() : performDownloadAvatar();
}

void StartScene::performGetRobot() {
    beginState(State::GET_ROBOT, 30);
    request(WebPlayerManager::ON_ROBOT_RECEIVED, {.send = [] { accounts().getRobot(); },
                                                  .done = [this] { performAddFacebookFriends(); },
                                                  .failed = [this] { popNetworkProblem(); }});
}

void StartScene::performAddFacebookFriends() {
    beginState(State::ADD_FACEBOOK_FRIENDS, 50);
    const auto goOn = [this] { performGetUserInfo(State::GET_USER_INFO_AGAIN); };
    if (user().facebook_id.empty()) return goOn();
    request(WebPlayerManager::ON_FACEBOOK_FRIENDS_ADDED,
            {.send = [] { accounts().addFacebookFriends(); }, .done = goOn, .failed = goOn});
}

void StartScene::performDownloadAvatar() {
    beginState(State::DOWNLOAD_AVATAR, 80);
    ownPicture_.start(user().picture_url, AvatarView::kOwnPicture, [this](bool) { performGetRequests(); });
}

void StartScene::performGetRequests() {
    beginState(State::GET_REQUESTS, 90);
    request(WebPlayerManager::ON_REQUESTS_RECEIVED, {.send = [] { accounts().getRequests(); },
                                                     .done = [this] { performGetItems(); },
                                                     .failed = [this] { becomeReady(); }});
}

void StartScene::performGetItems() {
    beginState(State::GET_ITEMS, 90);
    const auto finish = [this] {
        setPercent(100);
        becomeReady();
    };
    request(WebPlayerManager::ON_BAG_RECEIVED,
            {.send = [] { accounts().getBag(); }, .done = finish, .failed = [this] { becomeReady(); }});
}

void StartScene::becomeReady() {
    state_ = State::READY;
    advertisement_ = {};
}

void StartScene::popNetworkProblem() {
    popNotice(Tag::NetworkProblem, translated("Network problem message"),
              [this](PopupSprite& box, int) { closeLayer(box, [this] { performNetworkError(); }); });
}

void StartScene::performNetworkError() {
    switch (state_) {
        case State::SIGN_UP: return performSignUp();
        case State::LOG_IN: return performLogIn();
        case State::GET_USER_INFO:
        case State::GET_USER_INFO_AGAIN: return performGetUserInfo(state_);
        case State::GET_ROBOT: return performGetRobot();
        case State::ADD_FACEBOOK_FRIENDS: return performAddFacebookFriends();
        case State::DOWNLOAD_AVATAR: return performDownloadAvatar();
        default: return;
    }
}

}  // namespace sanvoria
