/*
 * Turns short descriptions of pictures, labels, buttons and menus into child nodes, all of which
 * pass through `place` for their position, scale, tag and visibility. Buttons go through
 * `addItem`, whether they hang on the widget or in a menu. Network requests and the text dialog's
 * callback are tied to the widget's lifetime through subscriptions that it holds.
 */
#include "game/widgets/widget.h"

#include "game/core/audio_manager.h"
#include "game/core/nodewerk_utils.h"
#include "game/core/translation.h"
#include "game/platform/payment_manager.h"
#include "game/widgets/motions.h"

namespace sanvoria {

engine::ButtonFaces buttonFaces(std::string_view stem) {
    return {std::string(stem) + "_button_off.png", std::string(stem) + "_button_on.png"};
}

engine::ButtonFaces buttonFacesWithDisabled(std::string_view stem) {
    engine::ButtonFaces faces = buttonFaces(stem);
    faces.disabled = std::string(stem) + "_button_disabled.png";
    return faces;
}

engine::ButtonFaces translatedFaces(engine::ButtonFaces faces) {
    for (std::string* face : {&faces.normal, &faces.pressed, &faces.disabled}) {
        // A face without a picture stays empty; `buttonFaces`, for one, sets no disabled face.
        if (!face->empty()) *face = translatedPicture(*face);
    }
    return faces;
}

void loadSheets(std::initializer_list<std::string_view> names, engine::PixelFormat format) {
    for (const std::string_view name : names) engine::FrameCache::getInstance().loadSheet(name, format);
}

Widget::Widget() {
    // The closure shares ownership of the map because `requests_` is destroyed before the base
    // class, which holds the subscription. A plain reference could dangle by then.
    hold(engine::Subscription([requests = requests_] { requests->clear(); }));
}

void Widget::place(engine::Node& part, const Placement& placement) {
    part.setPosition(placement.at);
    // A size wins over a scale: with both given, the scale is ignored. The z is not applied here;
    // callers pass it to `addChild`.
    if (placement.size != engine::Size{}) {
        NodewerkUtils::scaleToPixel(part, static_cast<int>(placement.size.width),
                                    static_cast<int>(placement.size.height));
    } else if (placement.scale != 1) {
        part.setScale(placement.scale);
    }
    part.setTag(placement.tag);
    if (placement.hidden) part.setVisible(false);
}

engine::Sprite& Widget::addPicture(std::string_view frame, const Placement& placement) {
    return add<engine::Sprite>(placement, frame);
}

engine::Label& Widget::addLabel(std::string_view text, const TextStyle& style, const Placement& placement) {
    // The bitmap fonts have their edges and shadows baked in.
    const bool isBitmap = style.font.ends_with(".fnt");
    const auto shadow = style.shadow && !isBitmap ? std::optional(kTextShadow) : std::nullopt;
    // A bitmap font ignores `style.size` and gets no shadow, even when the style asks for one.
    return add<engine::Label>(
        placement, isBitmap ? engine::bitmapFont(style.font) : engine::trueTypeFont(style.font, style.size),
        engine::LabelStyle{style.box, style.align, style.verticalAlign, style.color, shadow}, text);
}

void Widget::addDivider(float y) {
    constexpr float kThickness = 3;
    addPicture("bar.png", {.at = {0, y}, .size = {kListWidth, kThickness}});
}

engine::MenuItem& Widget::addButton(Button button) {
    return addItem(*this, std::move(button));
}

engine::MenuItem& Widget::addItem(engine::Node& parent, Button button) {
    // Only `onPress` is moved out, so the faces and placement can still be read below. The sound
    // is kept as a bare pointer, so its text must outlive the button, as a string literal does.
    const auto press = [sound = button.sound, onPress = std::move(button.onPress)] {
        if (sound) AudioManager::getInstance().playEffect(sound);
        if (onPress) onPress();
    };
    const std::shared_ptr<engine::MenuItem> item =
        button.selectedFaces.normal.empty()
            ? std::make_shared<engine::MenuItem>(button.faces, press)
            : std::make_shared<engine::ToggleItem>(std::vector{button.faces, button.selectedFaces}, press);
    place(*item, button.placement);
    return parent.addChild(item, button.placement.z);
}

engine::Menu& Widget::addMenu(std::vector<Button> buttons, const Placement& placement) {
    auto& menu = add<engine::Menu>(placement);
    for (Button& button : buttons) addItem(menu, std::move(button));
    return menu;
}

engine::Menu& Widget::addRow(std::vector<Button> buttons, float gap, const Placement& placement) {
    engine::Menu& menu = addMenu(std::move(buttons), placement);
    // Aligned once all the buttons are in, as the positions depend on the whole row.
    menu.alignHorizontally(gap);
    return menu;
}

engine::Menu& Widget::addColumn(std::vector<Button> buttons, float gap, const Placement& placement) {
    engine::Menu& menu = addMenu(std::move(buttons), placement);
    menu.alignVertically(gap);
    return menu;
}

void Widget::showSpinner(const Placement& placement) {
    constexpr int kFrames = 23;
    // 23 frames of 0.04347 seconds make a turn of about one second.
    constexpr double kSecondsPerFrame = 0.04347;
    // A spinner already shown keeps its place; the new placement is ignored.
    if (spinner_) return;
    spinner_ = &addPicture("spin22.png", placement);
    spinner_->run(loopFrames("spin%d.png", kFrames, kSecondsPerFrame));
}

void Widget::hideSpinner() {
    // The pointer is cleared before the node is removed, so `isSpinning` never answers from a
    // removed spinner.
    if (spinner_) std::exchange(spinner_, nullptr)->removeFromParent();
}

void Widget::request(std::string_view event, const RetriedRequest::Steps& steps) {
    (*requests_)[{std::string(event), steps.id}].start(event, steps);
}

void Widget::askForText(std::string_view prompt, std::function<void(const std::string&)> onText) {
    auto& platform = PaymentManager::getInstance();
    // The callback is in place before the dialog is requested, so an immediate answer finds it.
    hold(engine::Subscription(platform.onTextReceivedCallback.hold(std::move(onText))));
    platform.requestText(prompt);
}

}  // namespace sanvoria
