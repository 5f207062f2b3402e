#pragma once

#include "game/platform/platform_types.h"
#include "game/widgets/popup.h"

namespace sanvoria {

/// The ad break: a frame for the platform's banner, a short wait, then the choice between a rewarded video
/// and going on, which may first show a full-screen ad. Playing the video is left to the owner.
class AdvertisementPopup : public Popup {
public:
    static constexpr int kNext = 0;
    static constexpr int kVideoAccepted = 1;

    AdvertisementPopup();

    /// Has the next button show a full-screen ad however recent the last one was.
    bool forceInterstitial = false;

private:
    enum class Tag { RewardPrompt = 0 };

    void onEnter() override;

    void update();
    void onVideoButton();
    void onNextButton();
    void showInterstitial();
    void popAskRewardGraph(BannerType kind, bool withCheckbox);

    engine::Menu* menu_;
    double builtAt_;
};

}  // namespace sanvoria
