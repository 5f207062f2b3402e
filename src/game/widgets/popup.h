#pragma once

#include "engine/nodes/table_view.h"
#include "game/widgets/popup_host.h"

namespace sanvoria {

/// The base of every popup. It reports presses to its owner and never closes itself.
class Popup : public PopupHost {
public:
    static constexpr engine::Point kFrameAt = kPopupFrameCentre;
    static constexpr engine::Point kTitleAt{0, 434};
    static constexpr engine::Point kMainActionAt{0, -248};
    static constexpr engine::Point kBottomAt{0, -388};
    static constexpr engine::Size kFrameSize{622, 878};
    static constexpr engine::Size kTitleSize{618, 136};
    /// The round buttons of a message's answers, and others of their kind.
    static constexpr engine::Size kSmallButtonSize{82, 82};
    /// Of a message's text, around the frame's centre.
    static constexpr engine::Size kMessageBox{539, 776};
    /// A list that fills the frame, from the bottom button up to the title.
    static constexpr float kFullListBottom = -329;
    static constexpr float kFullListHeight = 712;

    /// The owner's handler, which is given the pressed button's tag.
    void setCallbackFunc(std::function<void(int button)> callback) { callback_ = std::move(callback); }
    bool isClosing() const { return closing_; }

protected:
    /// A list of rows of one kind, centred across the popup.
    template <class Row>
    struct List {
        float bottom = 0;
        float height = 0;
        float rowHeight = 0;
        int z = 0;
        std::function<std::size_t()> count;
        std::function<void(Row&, std::size_t)> fill;
        std::function<void(Row&, std::size_t)> touched;
        std::function<void(Row&, bool)> highlighted;
    };

    /// Tells the owner of a press, unless the popup is already closing.
    void report(int button = kNoTag);

    /// Fetches something to show, behind the spinner. After three failures it gives up without a word; a
    /// refusal goes to `refused`, when given, at once.
    void fetch(std::string_view event, std::function<void()> send, std::function<void()> show,
               std::function<void(int result)> refused = {});

    void addFrame();
    /// The picture is named without its language prefix.
    engine::Sprite& addTitle(std::string_view picture);
    /// A button that only reports its tag; `stem` is as for `buttonFaces`.
    Button reportingButton(std::string_view stem, int tag = kNoTag);
    /// Such a button alone at the foot of the frame.
    engine::MenuItem& addBottomButton(std::string_view stem = "back", int tag = kNoTag);

    template <class Row>
    engine::TableView& addList(const List<Row>& list) {
        const auto onRow = [](const auto& function) {
            return [function](engine::Node& row, auto value) {
                if (function) function(static_cast<Row&>(row), value);
            };
        };
        return add<engine::TableView>(
            {.at = {0, list.bottom + list.height / 2}, .z = list.z}, engine::Size{kListWidth, list.height},
            engine::TableSource{list.rowHeight, list.count, [] { return std::make_shared<Row>(); },
                                onRow(list.fill), onRow(list.touched), onRow(list.highlighted)});
    }

private:
    friend class PopupHost;

    void beginClosing();

    std::function<void(int)> callback_;
    bool closing_ = false;
};

}  // namespace sanvoria
