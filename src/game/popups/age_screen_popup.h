#pragma once

#include "game/widgets/popup.h"

namespace sanvoria {

/// One row of the age screen.
class YearOfBirthSprite : public Widget {
public:
    static constexpr engine::Size kSize{kListWidth, 110};

    YearOfBirthSprite();

    int year() const { return year_; }
    void setYear(int year);
    void setSelected(bool selected) { highlight_->setVisible(selected); }

private:
    int year_ = 0;
    engine::Node* highlight_;
    engine::Label* yearLabel_;
};

/// Asks for the year of birth. It stores nothing: the owner reads `selectedYear` when the button is reported.
class AgeScreenPopup : public Popup {
public:
    enum class ActionButton { NEXT_BUTTON = 0, BACK_BUTTON = 1 };

    /// It starts with the back button.
    AgeScreenPopup();

    void setActionButton(ActionButton kind);

    /// At first the stored year, or without one that of the youngest adults.
    int selectedYear = 0;

private:
    void select(YearOfBirthSprite& touched);

    engine::MenuItem* actionButton_;
    engine::TableView* tableView_;
};

}  // namespace sanvoria
