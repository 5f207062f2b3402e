/*
 * Builds a scrolling list of birth years, newest first, and keeps the chosen one in
 * `selectedYear`. The constructor sets a starting year, then each touch goes through `select`,
 * which moves the highlight and takes the year from the touched row.
 */
#include "game/popups/age_screen_popup.h"

#include "engine/nodes/color_layer.h"
#include "game/core/translation.h"

namespace sanvoria {
namespace {

/// From the popup's centre.
constexpr struct AgeScreenLayout {
    engine::Point question{0, 330};
    engine::Size questionBox{kListWidth, 107};
    float listHeight = 632;
} kLayout{};

// Rows 0 to 99 run from this year back to 99 years ago: in 2000, from 2000 to 1901.
constexpr std::size_t kYearCount = 100;
/// The list opens this many years back.
constexpr int kOpeningRow = 19;

}  // namespace

YearOfBirthSprite::YearOfBirthSprite() {
    highlight_ = &add<engine::ColorLayer>({.hidden = true}, kRowHighlight, kSize);
    yearLabel_ = &addLabel("", {.font = "fonts/rank.fnt"});
    addDivider();
}

void YearOfBirthSprite::setYear(int year) {
    year_ = year;
    yearLabel_->setText(std::to_string(year));
}

AgeScreenPopup::AgeScreenPopup() {
    const int thisYear = Utils::getCurrentYear();
    const int storedYear = Session::getInstance().settings.year_of_birth;
    // Zero or less counts as no stored year. In 2000 the start would then be 1981.
    selectedYear = storedYear > 0 ? storedYear : thisYear - kOpeningRow;

    loadSheets({"leaderboard"});
    addFrame();
    addLabel(translated("Choose your year of birth"), {.size = 36, .box = kLayout.questionBox},
             {.at = kLayout.question});
    actionButton_ = &addBottomButton("back", 0);
    tableView_ = &addList<YearOfBirthSprite>({
        .bottom = kFullListBottom,
        .height = kLayout.listHeight,
        .rowHeight = YearOfBirthSprite::kSize.height,
        .count = [] { return kYearCount; },
        .fill =
            [thisYear](YearOfBirthSprite& row, std::size_t index) {
                // The index is unsigned, so it is cast before the subtraction to keep the
                // arithmetic in int.
                row.setYear(thisYear - static_cast<int>(index));
                // Clears any highlight the row object had from an earlier fill.
                row.setSelected(false);
            },
        .touched = [this](YearOfBirthSprite& row, std::size_t) { select(row); },
    });
    // The offset is in layout units, not rows: 19 rows of 110 make 2090.
    tableView_->setContentOffset(kOpeningRow * YearOfBirthSprite::kSize.height);
}

// Changes only the button's faces; the button itself stays the same.
void AgeScreenPopup::setActionButton(ActionButton kind) {
    if (kind == ActionButton::NEXT_BUTTON) actionButton_->setFaces(buttonFaces("next"));
    if (kind == ActionButton::BACK_BUTTON) actionButton_->setFaces(buttonFaces("back"));
}

void AgeScreenPopup::select(YearOfBirthSprite& touched) {
    for (const auto& [index, row] : tableView_->rows()) {
        // The cast holds because the list is built with `YearOfBirthSprite` rows. Clearing all
        // others keeps a single row lit.
        static_cast<YearOfBirthSprite*>(row)->setSelected(row == &touched);
    }
    selectedYear = touched.year();
}

}  // namespace sanvoria
