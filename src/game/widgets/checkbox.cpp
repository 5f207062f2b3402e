#include "game/widgets/checkbox.h"

namespace sanvoria {
namespace {

/// From the centre of the line.
constexpr struct CheckboxLayout {
    engine::Point tick{-251, 0};
    engine::Size tickSize{40, 40};
    engine::Point caption{45, 0};
    engine::Size captionBox{539, 40};
} kLayout{};

engine::ButtonFaces tickFaces(bool selected) {
    return selected ? engine::ButtonFaces{"selected.png", "unselected.png"}
                    : engine::ButtonFaces{"unselected.png", "selected.png"};
}

}  // namespace

Checkbox::Checkbox(bool& selected)
    : selected_(selected),
      tick_(addButton({.faces = tickFaces(selected),
                       .onPress =
                           [this] {
                               selected_ = !selected_;
                               update();
                           },
                       .sound = nullptr,
                       .placement = {.at = kLayout.tick, .size = kLayout.tickSize}})),
      caption_(addLabel("", {.size = 30, .box = kLayout.captionBox, .align = engine::Align::Left},
                        {.at = kLayout.caption})) {}

void Checkbox::update() {
    tick_.setFaces(tickFaces(selected_));
}

}  // namespace sanvoria
