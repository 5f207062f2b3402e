/*
 * Builds the column of buttons and slides the whole widget down or up when the last one is
 * pressed. The other buttons call the handlers they were given.
 */
#include "game/table_screen/widgets/tool_menu.h"

namespace sanvoria {
namespace {

constexpr const char* kPullPicture = "pull_button_off.png";
constexpr const char* kPushPicture = "push_button_off.png";

constexpr float kButtonSpacing = 10;
/// How far the column comes down out of the top edge.
constexpr float kPullDistance = 360;

}  // namespace

ToolMenu::ToolMenu(const Handlers& handlers) {
    const engine::Menu& column =
        addColumn({{.faces = {"leaderboard_button_off.png"}, .onPress = handlers.leaderboard},
                   {.faces = {"stand_up_button_off.png"}, .onPress = handlers.standUp},
                   {.faces = {"next_table_button_off.png"}, .onPress = handlers.nextTable},
                   {.faces = {"quit_button_off.png"}, .onPress = handlers.quit},
                   {.faces = {kPullPicture}, .onPress = [this] { onPullButton(); }, .sound = nullptr}},
                  kButtonSpacing, {});
    // Found by its position, so the pull button must stay last in the list above; otherwise
    // another button would have its picture changed.
    pullButton_ = &column.item(column.children().size() - 1);
}

void ToolMenu::onPullButton() {
    const engine::Action down = engine::moveBy(0.5, {0, -kPullDistance});
    // Flipped first, so the lines below read the new state. The way up is the reverse of the same
    // move, -360 and then +360, which brings the column back to where it began.
    pulledDown_ = !pulledDown_;
    run(pulledDown_ ? engine::easeBackOut(down) : engine::easeBackIn(engine::reverse(down)));
    pullButton_->setFaces({pulledDown_ ? kPushPicture : kPullPicture});
}

}  // namespace sanvoria
