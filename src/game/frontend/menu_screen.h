#pragma once

#include <cstdint>

#include "game/widgets/screen.h"

namespace sanvoria {

class PlayerTopSprite;

/// What the main menu and the table choice share: the background, the top bar and the way to the store.
class MenuScreen : public Screen {
protected:
    MenuScreen();

    void setUpBatchNodes() override;

    /// Shows the session's player in the top bar.
    void updatePlayerTop();
    /// The same for the balance alone, with a stretch that draws the eye when it has changed.
    void animateBalance();
    /// Asks the service for the account; the top bar shows the answer.
    static void readAccount();

    /// The height of the last row of buttons above the screen's lower edge.
    static constexpr float kBottomRowHeight = 80;

    /// The middle of a row of buttons that high above the screen's lower edge.
    engine::Point aboveBottom(float height) const { return {kWindowCentre.x, visible_.origin.y + height}; }

    virtual void popBuyChips();
    /// When the store begins to close after it has added chips.
    virtual void onChipsAdded() = 0;
    /// When the store is gone.
    virtual void onStoreClosed() {}

private:
    void setUpPlayerTop();

    PlayerTopSprite* playerTop_ = nullptr;
    std::int64_t shownBalance_ = 0;
};

}  // namespace sanvoria
