#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "game/widgets/widget.h"

namespace sanvoria {

class Popup;
class PopupSprite;

/// A popup's place on its owner. There is never a second popup with the same tag.
struct PopupSlot {
    static constexpr int kUsualZ = 4;

    /// Each owner names its tags in an enumeration of its own.
    template <class Tag>
    requires std::is_enum_v<Tag>
    constexpr PopupSlot(Tag tag, int z = kUsualZ, std::optional<float> scale = {})
        : tag(static_cast<int>(tag)), z(z), scale(scale) {}

    int tag;
    int z;
    /// In place of the owner's usual scale.
    std::optional<float> scale;
};

/// What screens and popups share as the owners of popups: they open them, hear their presses and close them.
///
///     pop<RulesPopup>(Tag::Rules, [this](RulesPopup& popup, int) {
///         markRulesViewed();
///         closeLayer(popup);
///     });
class PopupHost : public Widget {
public:
    /// Hears the tag of the pressed button. Without a handler, every press closes the popup.
    template <class Kind>
    using Handler = std::function<void(Kind& popup, int button)>;

    /// Builds a popup from the arguments and scales it in; null, and nothing built, when its tag is taken.
    template <class Kind, class... Arguments>
    Kind* pop(PopupSlot slot, Handler<Kind> handler = {}, Arguments&&... arguments) {
        if (isOpen(slot)) return nullptr;
        const auto popup = std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
        popup->setCallbackFunc([this, &opened = *popup, handler = std::move(handler)](int button) {
            handler ? handler(opened, button) : closeLayer(opened);
        });
        popLayer(popup, slot);
        return popup.get();
    }

    /// A message box with a back button, or with yes and no. The text is already translated.
    PopupSprite* popNotice(PopupSlot slot, const std::string& text, Handler<PopupSprite> handler = {});
    PopupSprite* popQuestion(PopupSlot slot, const std::string& text, Handler<PopupSprite> handler);

    /// Also while it closes.
    bool isOpen(PopupSlot slot) const { return findPopup(slot) != nullptr; }

    /// Shrinks the popup away, then removes it and calls `then`. From now on it takes no presses.
    void closeLayer(Popup& popup, std::function<void()> then = {});
    /// Removes the popup at once. To keep the screen dimmed, open the next popup first.
    void removeLayer(Popup& popup);
    /// The same by tag; nothing happens when no such popup is open.
    void removeLayer(PopupSlot slot);

protected:
    bool hasPopup() const;
    /// Null when it is not open. A button that bears the same tag does not count.
    Popup* findPopup(PopupSlot slot) const;

    virtual engine::Point popupPosition() const { return {}; }
    virtual float popupScale() const { return 1; }
    /// When a popup has finished scaling in.
    virtual void onPopupShown() {}
    /// After every removal.
    virtual void onPopupRemoved() {}
    /// After `onPopupRemoved`, when the popup went by `closeLayer`.
    virtual void onPopupClosed() {}

private:
    void popLayer(std::shared_ptr<Popup> popup, PopupSlot slot);
};

}  // namespace sanvoria
