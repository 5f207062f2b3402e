#pragma once

#include <cstdint>

#include "game/widgets/amount_label.h"
#include "game/widgets/avatar_view.h"

namespace sanvoria {

/// The strip at the top of the menus: the user's avatar, name and balance, and a button to add chips. It
/// shows what its owner tells it.
class PlayerTopSprite : public Widget {
public:
    PlayerTopSprite();

    void setName(std::string_view name) { nameLabel_->setText(name); }
    void setBalance(std::int64_t amount, bool animated);
    /// The empty avatar for a number that a user cannot have.
    void setAvatarIndex(int index);
    void setAvatarImage(const std::string& path) { avatar_->setAvatarImage(path); }
    /// The owner's handler of the add-chips button.
    void setCallbackFunc(std::function<void()> callback) { callback_ = std::move(callback); }

private:
    AvatarView* avatar_;
    engine::Label* nameLabel_;
    AmountLabel* balanceLabel_;
    /// What every stretch that is under way writes at its peak.
    std::function<void()> callback_;
};

}  // namespace sanvoria
