#pragma once

#include "game/table_screen/widgets/table_bar.h"
#include "game/widgets/widget.h"

namespace sanvoria {

/// One line of text at the foot of the table.
class InfoSprite : public Widget {
public:
    /// Without a bar behind the text until `setTableIndex`: only one table's pictures are ever loaded.
    InfoSprite()
        : barSprite_(add<engine::Sprite>({.at = kTableBarAt + engine::Point{0, -kDrop}})),
          infoLabel_(addLabel("", {.size = 34, .box = kTextBox}, {.at = {0, -kDrop / 2}})) {}

    /// The text is shown as it is given.
    void setInfo(std::string_view text) { infoLabel_.setText(text); }
    void setTableIndex(int index) { barSprite_.setFrame(tableBarPicture(index)); }

private:
    /// The bar lies this much lower than the chip menu's, to clear the amount under the bottom seat.
    static constexpr float kDrop = 14;
    static constexpr engine::Size kTextBox{kWindow.width, 50};

    engine::Sprite& barSprite_;
    engine::Label& infoLabel_;
};

}  // namespace sanvoria
