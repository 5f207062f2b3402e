/*
 * Builds a column of buttons, one for each natural, above a back button, and reports the tag of
 * the one pressed. The owner turns that tag into a natural with `naturalFromTag`.
 */
#include "game/table_screen/widgets/declare_natural_sprite.h"

#include "game/core/translation.h"
#include "game/table_screen/widgets/card_names.h"

namespace sanvoria {
namespace {

/// From the popup's centre.
constexpr struct DeclareNaturalLayout {
    engine::Point question{0, 330};
    engine::Size questionBox{kListWidth, 107};
    engine::Point naturals{0, -40};
    float naturalGap = 8;
} kLayout{};

}  // namespace

DeclareNaturalSprite::DeclareNaturalSprite() {
    loadSheets({"naturals"});
    addFrame();
    addLabel(translated("What kinds of natural would you like to declare?"),
             {.size = 32, .box = kLayout.questionBox}, {.at = kLayout.question});

    std::vector<Button> naturals;
    // Tags 0 to 6 stand for naturals 1 to 7, which leaves 7, the value of `kBack`, free for the
    // back button. Another natural would collide with it unless `kBack` moves too.
    for (int tag = 0; tag < kNaturalCount; ++tag) {
        naturals.push_back(reportingButton(translatedPicture(wordFromNaturalType(naturalFromTag(tag))), tag));
        naturals.back().sound = nullptr;
    }
    addColumn(std::move(naturals), kLayout.naturalGap, {.at = kLayout.naturals, .z = 1});
    addButton({{"back_button_off.png"}, [this] { report(kBack); }, nullptr, {.at = kBottomAt}});
}

}  // namespace sanvoria
