#include "game/table_screen/widgets/declare_natural_sprite.h"

#include "game/core/translation.h"
#include "game/table_screen/widgets/card_names.h"

namespace sanvoria {

DeclareNaturalSprite::DeclareNaturalSprite() {
    loadSheets({"naturals"});
    addFrame();
    addLabel(translated("What kinds of natural would you like to declare?"), {.size = 32, .box = {550, 107}},
             {.at = {0, 330}});

    std::vector<Button> naturals;
    for (int tag = 0; tag < kNaturalCount; ++tag) {
        naturals.push_back(reportingButton(translatedPicture(wordFromNaturalType(naturalFromTag(tag))), tag));
        naturals.back().sound = nullptr;
    }
    addColumn(std::move(naturals), 8, {.at = {0, -40}, .z = 1});
    addButton({{"back_button_off.png"}, [this] { report(kBack); }, nullptr, {.at = kBottomAt}});
}

}  // namespace sanvoria
