/*
 * Feeds one table view from two sources: the fixed phrases below, or the messages of the table
 * client's current game. `showHistory_` picks the source, and the row callbacks read it on each
 * call, so it has to change before the list is reloaded. A tapped phrase and a typed line both end
 * in `onReceiveText`, which sends the text and then reports to the owner. Messages are not copied
 * here: opening the history tab asks the client for an update, and its success event reloads the
 * rows.
 */
#include "game/popups/chat_room_popup.h"

#include <array>

#include "base/time_stamp.h"
#include "base/utf8.h"
#include "game/core/audio_manager.h"
#include "game/core/translation.h"
#include "game/table_client/chinese_poker_manager.h"

namespace sanvoria {
namespace {

// Keys for `translated`, not final wording: a phrase is shown and sent in the sender's language.
constexpr std::array<std::string_view, 15> kCommonTexts{"Hello",
                                                        "Good bye",
                                                        "Hurry up",
                                                        "Thank you",
                                                        "Oh!",
                                                        "OK",
                                                        "I will KO you this round",
                                                        "I will KO you later",
                                                        "Dare to bet more?",
                                                        "Give me nice hands",
                                                        "You got lucky today",
                                                        "I got bad luck today",
                                                        "Awesome",
                                                        "Sorry",
                                                        "Good luck"};

// Must match the place of "history" in the names given to `addTabs`.
constexpr std::size_t kHistoryTab = 1;
// Counts bytes, not characters: "13:05 Ann:" already takes 10, which leaves 39 for the message,
// and fewer letters in a script that needs several bytes for each.
constexpr std::size_t kHistoryLineBytes = 49;

/// From a row's centre.
constexpr struct ChatRowLayout {
    float height = 50;
    // Half a row is 25, so the line lies 1.5 above the row's lower edge.
    engine::Point divider{0, -23.5F};
    engine::Point text{0, -2};
    engine::Size textBox{550, 30};
} kRowLayout{};

struct ChatRow : Widget {
    ChatRow() { addPicture("frame_bar.png", {.at = kRowLayout.divider}); }

    engine::Label& text = addLabel(
        "", {kNormalFont, 28, kRowLayout.textBox, engine::Align::Left, engine::VerticalAlign::Top, kLemon},
        {.at = kRowLayout.text});
};

// The client's own vector by reference, so each call sees the messages as they are then.
const std::vector<Message>& history() {
    return ChinesePokerManager::getInstance().game.messages;
}

}  // namespace

ChatRoomPopup::ChatRoomPopup() : TabbedPopup("chat_room_title.png", "custom_texts", kNoTag) {
    addTabs({"common_texts", "history"}, 0);
    setUpTableView();
    listen(ChinesePokerManager::ON_MESSAGES_UPDATED_SUCCESS, [this](const engine::Event&) {
        hideSpinner();
        tableView_->reload();
    });
    listen(ChinesePokerManager::ON_MESSAGES_UPDATED_NETWORK_ERROR,
           [this](const engine::Event&) { hideSpinner(); });
}

void ChatRoomPopup::setUpTableView() {
    tableView_ = &addList<ChatRow>(
        {.bottom = kListBottom,
         .height = kListHeight,
         .rowHeight = kRowLayout.height,
         .z = kListZ,
         .count = [this] { return rowCount(); },
         .fill = [this](ChatRow& row, std::size_t index) { row.text.setText(rowText(index)); },
         .touched =
             [this](ChatRow&, std::size_t index) {
                 // History rows must not send: their text carries the time and the name, so a tap
                 // would post "13:05 Ann:Hello" as a new message.
                 if (!showHistory_) onReceiveText(rowText(index));
             },
         .highlighted = [this](
                            ChatRow& row,
                            bool on) { row.text.setColor(on && !showHistory_ ? engine::kWhite : kLemon); }});
}

// The phrases are at hand and are redrawn at once, while the history waits for the listeners set
// up in the constructor.
void ChatRoomPopup::onToggleButton(std::size_t tab) {
    showHistory_ = tab == kHistoryTab;
    if (!showHistory_) return tableView_->reload();
    showSpinner();
    ChinesePokerManager::getInstance().updateMessages();
}

void ChatRoomPopup::onActionButton() {
    askForText(translated("Message"), [this](const std::string& text) { onReceiveText(text); });
}

void ChatRoomPopup::onReceiveText(const std::string& text) {
    // An empty prompt sends nothing, and neither does a further tap once the popup is on its way
    // out.
    if (text.empty() || isClosing()) return;
    ChinesePokerManager::getInstance().sendMessage(text);
    AudioManager::getInstance().playEffect(kClickSound);
    report();
}

std::size_t ChatRoomPopup::rowCount() const {
    return showHistory_ ? history().size() : kCommonTexts.size();
}

// For a phrase this is also the text that a tap sends, so any change to its look here reaches the
// other players too.
std::string ChatRoomPopup::rowText(std::size_t index) const {
    if (!showHistory_) return translated(kCommonTexts.at(index));
    const Message& line = history().at(index);
    const std::string text =
        base::formatLocalTime(line.sent_at, "%H:%M") + ' ' + line.name + ':' + line.message;
    return std::string(base::cutUtf8(text, kHistoryLineBytes));
}

}  // namespace sanvoria
