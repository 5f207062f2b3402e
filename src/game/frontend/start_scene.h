#pragma once

#include "game/frontend/launch_advertisement.h"
#include "game/frontend/progress_screen.h"
#include "game/widgets/retried_download.h"

namespace sanvoria {

/// The first screen of every run. It loads what is stored, and sends a newcomer to the gate or the log-in
/// screen; for anyone else it brings the account up to date and opens the main menu.
class StartScene : public ProgressScreen {
public:
    enum class State {
        LANGUAGE_GATE = 0,
        SIGN_UP = 1,
        LOG_IN = 2,
        GET_USER_INFO = 3,
        GET_ROBOT = 4,
        READY = 6,
        LOG_IN_GATE = 7,
        DOWNLOAD_AVATAR = 8,
        GET_USER_INFO_AGAIN = 9,
        ADD_FACEBOOK_FRIENDS = 11,
        GET_REQUESTS = 12,
        GET_ITEMS = 13,
    };

    static std::shared_ptr<engine::Node> createScene() { return std::make_shared<StartScene>(); }

    StartScene();

    State state() const { return state_; }

    /// Tells the ad service the user's age group.
    static void setAudienceType();
    /// Reports the user's language, voice-over and avatar to the analytics.
    static void logEvents();

private:
    enum class Tag { NetworkProblem = 1001 };

    void onExit() override { ownPicture_.cancel(); }

    void chooseRoute();
    void beginState(State state, float percent);
    void update();

    // The steps, in their order.
    void performSignUp();
    void performLogIn();
    void performGetUserInfo(State state);
    void performGetRobot();
    void performAddFacebookFriends();
    void performDownloadAvatar();
    void performGetRequests();
    void performGetItems();
    void becomeReady();

    void onUserInfo();
    void popNetworkProblem();
    /// Starts the current step again.
    void performNetworkError();

    State state_ = State::LANGUAGE_GATE;
    double setUpAt_ = 0;
    RetriedDownload ownPicture_;
    LaunchAdvertisement advertisement_;
};

}  // namespace sanvoria
