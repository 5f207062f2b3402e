#pragma once

#include <string>
#include <string_view>

#include "game/widgets/widget.h"

namespace desktop {

/// One line of text that is edited at its end, which it keeps in sight.
class TextField : public sanvoria::Widget {
public:
    static constexpr std::size_t kMostCharacters = 120;

    TextField();

    const std::string& text() const { return text_->text(); }
    bool isComposing() const { return !composition_->text().empty(); }

    /// Leaves out control characters, and whatever is too much.
    void append(std::string_view addition);
    void eraseLastCharacter();
    /// Shows an input method's unfinished text, which is not yet part of `text`.
    void setComposition(std::string_view unfinished);

private:
    void layOut();

    engine::Label* text_;
    engine::Label* composition_;
    engine::Node* caret_;
};

}  // namespace desktop
