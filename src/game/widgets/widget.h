#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/frame_cache.h"
#include "engine/nodes/label.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/sprite.h"
#include "game/core/retried_request.h"
#include "game/widgets/style.h"

namespace sanvoria {

/// Where and how a part is shown.
struct Placement {
    engine::Point at;
    /// When given, the part is scaled to this many pixels.
    engine::Size size;
    float scale = 1;
    int z = 0;
    int tag = engine::Node::kNoTag;
    bool hidden = false;
};

/// A label: TrueType with a size, or a bitmap font (".fnt") without one.
struct TextStyle {
    std::string_view font = kNormalFont;
    float size = 0;
    engine::Size box;
    engine::Align align = engine::Align::Centre;
    engine::VerticalAlign verticalAlign = engine::VerticalAlign::Centre;
    engine::Color color = engine::kWhite;
    bool shadow = true;
};

struct Button {
    engine::ButtonFaces faces;
    std::function<void()> onPress;
    /// Played before `onPress`; null for none.
    const char* sound = kClickSound;
    /// Its position counts only outside a row or column.
    Placement placement;
    /// When given, the button is an `engine::ToggleItem` whose second state has these faces.
    engine::ButtonFaces selectedFaces;
};

/// "back" gives "back_button_off.png" and "back_button_on.png".
engine::ButtonFaces buttonFaces(std::string_view stem);
/// The same with "_button_disabled.png" too.
engine::ButtonFaces buttonFacesWithDisabled(std::string_view stem);
/// The faces in the user's language.
engine::ButtonFaces translatedFaces(engine::ButtonFaces faces);
inline engine::ButtonFaces translatedButtonFaces(std::string_view stem) {
    return translatedFaces(buttonFaces(stem));
}

void loadSheets(std::initializer_list<std::string_view> names,
                engine::PixelFormat format = engine::PixelFormat::Rgba4444);

/// The base of everything the game shows. It has no size: its owner places it by its centre, and its parts
/// stand at offsets from there.
class Widget : public engine::Node {
public:
    /// An `everyFrame` priority ahead of the screen's own update.
    static constexpr int kBeforeOtherUpdates = -2;

    Widget();

    template <class Part, class... Arguments>
    Part& add(const Placement& placement, Arguments&&... arguments) {
        auto part = std::make_shared<Part>(std::forward<Arguments>(arguments)...);
        place(*part, placement);
        return addChild(std::move(part), placement.z);
    }

    engine::Sprite& addPicture(std::string_view frame, const Placement& placement = {});
    engine::Label& addLabel(std::string_view text, const TextStyle& style, const Placement& placement = {});
    /// The line at the foot of a list's row.
    void addDivider(float y = kRowDividerY);
    engine::MenuItem& addButton(Button button);
    /// Buttons side by side, or one above the other, centred on the placement.
    engine::Menu& addRow(std::vector<Button> buttons, float gap, const Placement& placement);
    engine::Menu& addColumn(std::vector<Button> buttons, float gap, const Placement& placement);

    /// At most one at a time. The default place is the middle of a popup's frame.
    void showSpinner(const Placement& placement = {.at = kPopupFrameCentre, .z = 5});
    void hideSpinner();
    bool isSpinning() const { return spinner_ != nullptr; }

protected:
    /// Runs a `RetriedRequest` that ends with this widget. It replaces one for the same event (and id).
    void request(std::string_view event, const RetriedRequest::Steps& steps);

    /// Opens the platform's text dialog. Its answer, empty when cancelled, reaches nobody once this widget is
    /// gone.
    void askForText(std::string_view prompt, std::function<void(const std::string&)> onText);

private:
    using Requests = std::map<std::pair<std::string, std::optional<int>>, RetriedRequest>;

    static void place(engine::Node& part, const Placement& placement);
    static engine::MenuItem& addItem(engine::Node& parent, Button button);
    engine::Menu& addMenu(std::vector<Button> buttons, const Placement& placement);

    std::shared_ptr<Requests> requests_ = std::make_shared<Requests>();
    engine::Node* spinner_ = nullptr;
};

}  // namespace sanvoria
