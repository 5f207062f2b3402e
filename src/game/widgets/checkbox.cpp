#include "game/widgets/checkbox.h"

namespace sanvoria {
namespace {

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
                       .placement = {.at = {-251, 0}, .size = {40, 40}}})),
      caption_(addLabel("", {.size = 30, .box = {539, 40}, .align = engine::Align::Left}, {.at = {45, 0}})) {}

void Checkbox::update() {
    tick_.setFaces(tickFaces(selected_));
}

}  // namespace sanvoria
