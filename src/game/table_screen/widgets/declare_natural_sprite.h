#pragma once

#include "game/widgets/popup.h"
#include "rules/natural_type.h"

namespace sanvoria {

/// Asks which natural the user declares. Whether his cards form it is for the owner to judge.
class DeclareNaturalSprite : public Popup {
public:
    static constexpr int kBack = 7;

    /// For every button but `kBack`.
    static constexpr poker::NaturalType naturalFromTag(int button) { return poker::NaturalType{button + 1}; }

    DeclareNaturalSprite();
};

}  // namespace sanvoria
