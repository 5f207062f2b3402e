#pragma once

#include <string>

#include "game/frontend/menu_screen.h"
#include "game/platform/platform_types.h"

namespace sanvoria {

/// The main menu, the hub of the front end. Each group of methods below has a source file of its own.
class MainScene : public MenuScreen {
public:
    /// The start tag that has a ready rewarded video play at once.
    static constexpr int kPlayVideoTag = 1;

    static std::shared_ptr<engine::Node> createScene() { return std::make_shared<MainScene>(); }
    /// The tag also holds for every later main menu of this run.
    static std::shared_ptr<engine::Node> createScene(int tag);

    MainScene();

private:
    /// Popups with the same number exclude each other.
    enum class Tag {
        Profile = 1001,
        Settings = 1002,
        Rules = 1003,
        AskRateUs = 1006,
        AskOnline = 1006,
        AskLike = 1008,
        AskDeleteScores = 1009,
        FriendsLeaderboard = 1010,
        Refill = 1012,
        AskQuit = 1013,
        AskFeedback = 1014,
        AskAdvertisement = 1014,
        Advertisement = 1015,
        NetworkProblem = 1016,
        Friends = 1017,
        WorldLeaderboard = 1018,
        SelectLeaderboard = 1019,
        Reward = 1020,
        AskReward = 1022,
        NoReward = 1023,
        AgeScreen = 1025,
        TooYoung = 1026,
        ChipsBought = 1027,
        LoadingAd = 1028,
        DeleteScoreSuccess = 1029,
        DeleteScoreFailure = 1030,
    };

    static int& startTag();

    // Layout and life cycle.

    void setUpBatchNodes() override;
    void onEnter() override;
    void onPopupClosed() override;

    void setUpMenu();
    void setUpBottomMenu();
    void setUpCursor();
    void setUpCat();
    void updateMenu();

    // Panels.

    void popBuyChips() override;
    void onChipsAdded() override { animateBalance(); }
    /// The store has had the video callbacks while it was open.
    void onStoreClosed() override { addRewardedVideoHandlers(); }

    void popProfile();
    void popSettings();
    void popRules();
    void popFriends();
    void popLeaderboard();
    void popSelectLeaderboard(int board);
    void popAgeScreen();
    void onYearOfBirthChosen(int year);
    void popAskQuit();
    void performUpdatePlayerInfo();

    // Prompts.

    void showStartPrompt();
    void showOccasionalPrompt();
    void popRefill();
    void popAskLike();
    void popAskRateUs();
    void popAskFeedback();
    void popAskOnline();
    void popLoadingAD();
    /// A question whose yes leads somewhere else, and so removes it at once.
    void popOffer(Tag tag, std::string_view textKey, std::function<void()> accept);

    // Rewards and ads.

    static bool hasRewardedVideo();
    void addPlatformHandlers();
    void addRewardedVideoHandlers();
    void onVideoButton();
    void popAskRewardGraph(BannerType kind, bool withCheckbox);
    void popReward();
    void grantReward();
    void popChipsBought();
    void popAskAdvertisement();
    void popAdvertisement();

    // Account reset.

    void popAskDeleteScores();
    void askForResetCode();
    void onDeleteScoresTextReceived(const std::string& text);
    void onScoreDeleted(bool succeeded);
    void popDeleteScoreSuccess();
    void popDeleteScoreFailure();

    engine::Menu* centreMenu_ = nullptr;
    engine::MenuItem* friendsButton_ = nullptr;
    engine::MenuItem* buyButton_ = nullptr;
    engine::MenuItem* videoButton_ = nullptr;
    engine::Node* cursor_ = nullptr;

    /// Whether credited chips are news. They no longer are once the store or a reward shows them itself.
    bool announcesPayments_ = true;

    std::string resetCode_;
    int deletionsUnderWay_ = 0;
    bool deletionFailed_ = false;
};

}  // namespace sanvoria
