#pragma once

#include "game/widgets/widget.h"

namespace sanvoria {

/// One line of the legend of hand types: an icon, and what it means.
class HandDescriptionSprite : public Widget {
public:
    HandDescriptionSprite()
        : iconSprite_(add<engine::Sprite>({.at = kIconAt})),
          descriptionLabel_(
              addLabel("", {.size = 28, .box = kTextBox, .align = engine::Align::Left}, {.at = kTextAt})) {}

    void setIconAndDescription(std::string_view icon, std::string_view text) {
        iconSprite_.setFrame(icon);
        descriptionLabel_.setText(text);
    }

private:
    // From the line's centre.
    static constexpr engine::Point kIconAt{-107, 0};
    static constexpr engine::Point kTextAt{58, -5};
    static constexpr engine::Size kTextBox{234, 86};

    engine::Sprite& iconSprite_;
    engine::Label& descriptionLabel_;
};

}  // namespace sanvoria
