#pragma once

#include "game/widgets/widget.h"

namespace sanvoria {

/// The "do not ask again" line of a box: a tick that flips a flag of its owner's, and a caption.
class Checkbox : public Widget {
public:
    explicit Checkbox(bool& selected);

    void setMessage(std::string_view text) { caption_.setText(text); }
    /// Shows the flag again after the owner has written it.
    void update();

private:
    bool& selected_;
    engine::MenuItem& tick_;
    engine::Label& caption_;
};

}  // namespace sanvoria
