#pragma once

#include "game/table_screen/widgets/table_bar.h"
#include "game/widgets/widget.h"

namespace sanvoria {

/// One line of text at the foot of the table.
class InfoSprite : public Widget {
public:
    /// Without a bar behind the text until `setTableIndex`: only one table's pictures are ever loaded.
    InfoSprite()
        : barSprite_(add<engine::Sprite>({.at = kTableBarAt})),
          infoLabel_(addLabel("", {.size = 34, .box = {kWindow.width, 50}})) {}

    /// The text is shown as it is given.
    void setInfo(std::string_view text) { infoLabel_.setText(text); }
    void setTableIndex(int index) { barSprite_.setFrame(tableBarPicture(index)); }

private:
    engine::Sprite& barSprite_;
    engine::Label& infoLabel_;
};

}  // namespace sanvoria
