#pragma once

#include <string>

#include "game/widgets/widget.h"

namespace sanvoria {

/// A sum of chips that can draw the eye when it changes.
class AmountLabel : public Widget {
public:
    explicit AmountLabel(const TextStyle& style) : label_(addLabel("", style)) {}

    /// When animated, the label stretches, changes at the peak and snaps back. The text given last holds.
    void setText(std::string text, bool animated);

private:
    engine::Label& label_;
    std::string latest_;
};

}  // namespace sanvoria
