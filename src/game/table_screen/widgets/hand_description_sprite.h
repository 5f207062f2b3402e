#pragma once

#include "game/widgets/widget.h"

namespace sanvoria {

/// One line of the legend of hand types: an icon, and what it means.
class HandDescriptionSprite : public Widget {
public:
    HandDescriptionSprite()
        : iconSprite_(add<engine::Sprite>({.at = {-107, 0}})),
          descriptionLabel_(
              addLabel("", {.size = 28, .box = {234, 86}, .align = engine::Align::Left}, {.at = {58, -5}})) {}

    void setIconAndDescription(std::string_view icon, std::string_view text) {
        iconSprite_.setFrame(icon);
        descriptionLabel_.setText(text);
    }

private:
    engine::Sprite& iconSprite_;
    engine::Label& descriptionLabel_;
};

}  // namespace sanvoria
