#pragma once

#include "game/widgets/popup.h"

namespace sanvoria {

/// A look at the table from the arranging layer: the four seats with their bets, as they are when it opens.
class UsersSprite : public Popup {
public:
    UsersSprite();
};

}  // namespace sanvoria
