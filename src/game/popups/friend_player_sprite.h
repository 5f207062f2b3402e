#pragma once

#include <functional>

#include "game/widgets/avatar_view.h"

namespace sanvoria {

/// One row of the friends popup: a friend, whose table can be joined, or a request, to accept or reject.
class FriendPlayerSprite : public Widget {
public:
    enum class Type { FRIEND_ROW = 0, REQUEST_ROW = 1 };
    enum class Choice { Join = 1, Accept = 2, Reject = 3 };

    static constexpr float kHeight = 114;

    FriendPlayerSprite();

    /// Fills the whole row.
    void setType(Type type, const Player& player);
    void setCallbackFunc(std::function<void(Choice)> callback) { callback_ = std::move(callback); }

private:
    Button choiceButton(std::string_view stem, Choice choice);

    std::function<void(Choice)> callback_;
    AvatarView* avatar_;
    engine::Label* nameLabel_;
    engine::Label* occupationLabel_;
    engine::Sprite* presenceIcon_;
    engine::Menu* joinMenu_;
    engine::Menu* requestMenu_;
};

}  // namespace sanvoria
