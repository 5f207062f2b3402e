#pragma once

#include "game/widgets/popup_host.h"

namespace sanvoria {

/// The base of every screen. It is the scene, so its parts are placed in design coordinates.
class Screen : public PopupHost {
protected:
    /// From now on the screen is dimmed behind its popups.
    void addDimLayer();
    /// Calls `onBack` when the back key is released; every key clicks.
    void setBackKeyHandler(std::function<void()> onBack);

    /// Loads the screen's sprite sheets. The screen calls it when it is built, and it runs again after the
    /// purge that follows every popup.
    virtual void setUpBatchNodes() {}

    engine::Point popupPosition() const override { return kWindowCentre; }
    float popupScale() const override;
    void onPopupShown() override;
    void onPopupRemoved() override;

    /// The part of the design area that this device shows.
    const engine::Rect visible_ = visibleArea();

private:
    static engine::Rect visibleArea();

    engine::Node* dimLayer_ = nullptr;
};

}  // namespace sanvoria
