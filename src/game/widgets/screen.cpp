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
    if (Utils::smallerThan3To2()) return 0.9F;
    if (!Utils::heightToWidthGreaterThan2()) return 1;
    // The narrowest phones would cut off both sides of the frame.
    return std::min(0.95F, visible_.size.width / Popup::kFrameSize.width);
}

void Screen::onPopupShown() {
    if (dimLayer_) dimLayer_->setVisible(true);
}

void Screen::onPopupRemoved() {
    engine::FrameCache::getInstance().purgeUnused();
    setUpBatchNodes();
    if (dimLayer_ && !hasPopup()) dimLayer_->setVisible(false);
}

}  // namespace sanvoria
