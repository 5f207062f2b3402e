#pragma once

#include <string>

#include "game/popups/tabbed_popup.h"

namespace sanvoria {

/// The table's chat: ready phrases to send, a line of one's own, and the history. It reports to its owner on
/// back and when a line has been sent.
class ChatRoomPopup : public TabbedPopup {
public:
    ChatRoomPopup();

private:
    void setUpTableView();
    void onToggleButton(std::size_t tab) override;
    void onActionButton() override;
    void onReceiveText(const std::string& text);

    std::size_t rowCount() const;
    std::string rowText(std::size_t index) const;

    engine::TableView* tableView_ = nullptr;
    bool showHistory_ = false;
};

}  // namespace sanvoria
