#include "game/widgets/popup.h"

#include "game/core/translation.h"

namespace sanvoria {

void Popup::report(int button) {
    if (callback_ && !closing_) callback_(button);
}

void Popup::fetch(std::string_view event, std::function<void()> send, std::function<void()> show,
                  std::function<void(int result)> refused) {
    showSpinner();
    std::function<void(int)> refusal;
    if (refused) {
        refusal = [this, refused = std::move(refused)](int result) {
            hideSpinner();
            refused(result);
        };
    }
    request(event, {.send = std::move(send),
                    .done =
                        [this, show = std::move(show)] {
                            hideSpinner();
                            show();
                        },
                    .refused = std::move(refusal),
                    .failed = [this] { hideSpinner(); }});
}

void Popup::addFrame() {
    loadSheets({"popup"});
    addPicture("popup.png", {.at = kFrameAt, .size = kFrameSize});
}

engine::Sprite& Popup::addTitle(std::string_view picture) {
    return addPicture(translatedPicture(picture), {.at = kTitleAt, .size = kTitleSize});
}

Button Popup::reportingButton(std::string_view stem, int tag) {
    return {.faces = buttonFaces(stem), .onPress = [this, tag] { report(tag); }, .placement = {.tag = tag}};
}

engine::MenuItem& Popup::addBottomButton(std::string_view stem, int tag) {
    Button button = reportingButton(stem, tag);
    button.placement.at = kBottomAt;
    return addButton(std::move(button));
}

void Popup::beginClosing() {
    closing_ = true;
    setChildrenTakeInput(false);
    stopAllActions();
}

}  // namespace sanvoria
