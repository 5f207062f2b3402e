#include "game/widgets/popup_host.h"

#include <algorithm>

#include "game/widgets/motions.h"
#include "game/widgets/popup_sprite.h"

namespace sanvoria {

PopupSprite* PopupHost::popNotice(PopupSlot slot, const std::string& text, Handler<PopupSprite> handler) {
    return pop<PopupSprite>(slot, std::move(handler), PopupSprite::Mode::BACK, text);
}

PopupSprite* PopupHost::popQuestion(PopupSlot slot, const std::string& text, Handler<PopupSprite> handler) {
    return pop<PopupSprite>(slot, std::move(handler), PopupSprite::Mode::YES_NO, text);
}

void PopupHost::popLayer(std::shared_ptr<Popup> popup, PopupSlot slot) {
    popup->setTag(slot.tag);
    popup->setPosition(popupPosition());
    popup->setTouchHandler({.area = engine::TouchHandler::Area::Everywhere});
    popIn(*popup, slot.scale.value_or(popupScale()), [this] { onPopupShown(); });
    addChild(std::move(popup), slot.z);
}

void PopupHost::closeLayer(Popup& popup, std::function<void()> then) {
    if (popup.isClosing()) return;
    popup.beginClosing();
    popup.run(engine::sequence({shrinkAway(), engine::call([this, &popup, then = std::move(then)] {
                                    removeLayer(popup);
                                    onPopupClosed();
                                    if (then) then();
                                })}));
}

void PopupHost::removeLayer(Popup& popup) {
    popup.beginClosing();
    popup.removeFromParent();
    onPopupRemoved();
}

void PopupHost::removeLayer(PopupSlot slot) {
    if (Popup* popup = findPopup(slot)) removeLayer(*popup);
}

Popup* PopupHost::findPopup(PopupSlot slot) const {
    for (const auto& child : children()) {
        auto* popup = dynamic_cast<Popup*>(child.get());
        if (popup && popup->tag() == slot.tag) return popup;
    }
    return nullptr;
}

bool PopupHost::hasPopup() const {
    return std::ranges::any_of(children(),
                               [](const auto& child) { return dynamic_cast<Popup*>(child.get()); });
}

}  // namespace sanvoria
