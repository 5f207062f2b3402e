#pragma once

#include "game/platform/platform_types.h"
#include "game/widgets/popup_sprite.h"

namespace sanvoria {

/// The box that offers chips for a rewarded video. Its big video button is the only way to say yes.
class AskRewardGraphSprite : public Popup {
public:
    using Mode = PopupSprite::Mode;
    enum class Amount { CHIPS_3K = 0, CHIPS_100K = 1, RANDOM_CHIPS = 2 };

    static constexpr int kNo = PopupSprite::kNo;
    static constexpr int kYes = PopupSprite::kYes;

    /// The text is shown as it is given.
    AskRewardGraphSprite(Mode mode, const std::string& text);

    /// Chooses the picture of the chips; an unknown amount leaves it as it is.
    void setAmount(Amount amount);
    /// The no or back button; the video button stays.
    void setButtonVisible(bool visible) { dismissButton_->setVisible(visible); }
    void setCheckboxVisible(bool visible);
    void setCheckboxMessage(const std::string& text) { checkbox_->setMessage(text); }

    /// The state of the checkbox.
    bool selected = false;
    /// The video on offer, kept for the owner to read back with the answer.
    BannerType bannerType = BannerType::MenuVideo;

private:
    engine::MenuItem& addButtonAt(std::string_view stem, int tag, engine::Point at, engine::Size size = {});

    engine::Sprite* chips_;
    engine::MenuItem* dismissButton_;
    Checkbox* checkbox_;
};

}  // namespace sanvoria
