/*
 * Draws and edits a single line made of three parts side by side: the finished text, an input
 * method's unfinished text and a blinking caret. Edits change one of the two labels and then call
 * `layOut`, which places all three anew. The parts sit in a clipping widget, so text that is too
 * long slides out on the left.
 */
#include "desktop/phone/text_field.h"

#include <algorithm>

#include "base/utf8.h"
#include "engine/nodes/color_layer.h"

namespace desktop {
namespace {

constexpr engine::Size kInside{420, 64};
constexpr engine::Size kCaret{3, 40};
constexpr float kTextSize = 34;

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

}  // namespace

TextField::TextField() {
    addPicture("phone_text_field.png");
    auto& inside = add<Widget>({});
    inside.setContentSize(kInside);
    inside.setClipsChildren(true);

    text_ = &inside.addLabel("", {.size = kTextSize, .shadow = false});
    composition_ = &inside.addLabel("", {.size = kTextSize, .color = sanvoria::kLemon, .shadow = false});
    caret_ = &inside.add<engine::ColorLayer>({}, sanvoria::kLemon, kCaret);
    // Anchored at the middle of their left edges, the parts can be lined up by adding widths.
    for (const auto& part : inside.children()) part->setAnchor({0, 0.5F});

    caret_->run(engine::repeatForever(
        engine::sequence({engine::delay(0.5), engine::fadeOut(0.25), engine::fadeIn(0.25)})));
    layOut();
}

void TextField::append(std::string_view addition) {
    std::u32string characters = base::decodeUtf8(text()) + base::decodeUtf8(addition);
    std::erase_if(characters, isControl);
    // The limit counts decoded characters, not bytes, so the cut cannot split one.
    text_->setText(base::encodeUtf8(characters.substr(0, kMostCharacters)));
    // Finished text takes the place of the composition; this call also does the layout.
    setComposition("");
}

void TextField::eraseLastCharacter() {
    if (text().empty()) return;
    text_->setText(std::string(base::cutUtf8(text(), text().size() - 1)));
    layOut();
}

void TextField::setComposition(std::string_view unfinished) {
    composition_->setText(unfinished);
    layOut();
}

void TextField::layOut() {
    const float textWidth = text_->contentSize().width;
    const float caretOffset = textWidth + composition_->contentSize().width;
    // Zero until the caret would pass the right edge. With 300 of text it stays 0; with 500 it is
    // 420 - 3 - 500 = -83, which puts the caret at 417, just inside.
    const float left = std::min(0.0F, kInside.width - kCaret.width - caretOffset);
    const float middle = kInside.height / 2;
    text_->setPosition({left, middle});
    composition_->setPosition({left + textWidth, middle});
    caret_->setPosition({left + caretOffset, middle});
}

}  // namespace desktop
