/*
 * Gives screens their shared handling of popups: how far to shrink one, the dimming behind it, and
 * the reloading of sprite sheets once it has gone. The dim layer is optional, so the popup hooks
 * test for it.
 */
#include "game/widgets/screen.h"

#include <algorithm>

#include "engine/nodes/color_layer.h"
#include "engine/scene/director.h"
#include "game/core/audio_manager.h"
#include "game/core/utils.h"
#include "game/widgets/popup.h"

namespace sanvoria {

engine::Rect Screen::visibleArea() {
    return engine::Director::getInstance().visibleArea();
}

void Screen::addDimLayer() {
    // One step below the popups' usual z, so it covers the screen but not them.
    dimLayer_ =
        &add<engine::ColorLayer>({.at = visible_.centre(), .z = PopupSlot::kUsualZ - 1, .hidden = true},
                                 engine::kBlack.withAlpha(76), visible_.size);
}

void Screen::setBackKeyHandler(std::function<void()> onBack) {
    setKeyHandler({.released = [onBack = std::move(onBack)](engine::Key key) {
        AudioManager::getInstance().playEffect(kClickSound);
        if (key == engine::Key::Back) onBack();
    }});
}

float Screen::popupScale() const {
    // The squattest and the narrowest screens would cut off the title or the sides of the frame.
    constexpr float kHeightWithTitle = 972;
    // A visible height of 800 gives 800 / 972, about 0.82; from 875 on, the cap of 0.9 applies.
    if (Utils::smallerThan3To2()) return std::min(0.9F, visible_.size.height / kHeightWithTitle);
    if (!Utils::heightToWidthGreaterThan2()) return 1;
    return std::min(0.95F, visible_.size.width / Popup::kFrameSize.width);
}

void Screen::onPopupShown() {
    if (dimLayer_) dimLayer_->setVisible(true);
}

void Screen::onPopupRemoved() {
    engine::FrameCache::getInstance().purgeUnused();
    // The purge may have dropped sheets of this screen that no sprite was using, so they are
    // loaded again.
    setUpBatchNodes();
    // Another popup may still be open and need the dimming.
    if (dimLayer_ && !hasPopup()) dimLayer_->setVisible(false);
}

}  // namespace sanvoria
