#pragma once

#include <cstdint>

#include "game/table_screen/widgets/progress_sprite.h"
#include "game/widgets/popup.h"
#include "rules/table_scheme.h"

namespace sanvoria {

/// Lets the user choose on a slider how many chips he brings to the table, and offers the store when he has
/// too few. It sends nothing: on `kBuyIn` the owner reads `buyInAmount`.
class BuyInPopup : public Popup {
public:
    /// The only other press that reaches the owner is back.
    static constexpr int kBuyIn = 2;

    BuyInPopup();

    /// Puts the slider at about as much as the balance allows.
    void setTableSchemeAndUserBalance(const poker::TableScheme& tableScheme, std::int64_t balance);
    /// Shows the time that the table has left, which the dialog would otherwise cover. The owner keeps it.
    ProgressSprite& showCountdown(int target, float elapsed);

    std::int64_t buyInAmount = 0;
    /// Null until it is shown.
    ProgressSprite* progressSprite = nullptr;

private:
    enum class Tag { BuyChips = 0 };

    void setUpLabels();
    void setUpButtons();
    void setUpBar();

    std::int64_t chipsPerFence() const;
    /// Chooses that step of the slider, or the nearer end, and leaves the knob alone.
    void choose(int fence);
    void moveTo(int fence);
    void dragKnob(float distance);
    void updateLabels();

    void popBuyChips();

    poker::TableScheme tableScheme_;
    std::int64_t balance_ = 0;
    /// The slider's step.
    int fence_ = 0;

    engine::Sprite* titleSprite_;
    engine::Sprite* knobSprite_;
    engine::MenuItem* buyInButton_;
    engine::MenuItem* buyChipsButton_;
    engine::Label* minLabel_;
    engine::Label* maxLabel_;
    engine::Label* amountLabel_;
    engine::Label* balanceLabel_;
};

}  // namespace sanvoria
