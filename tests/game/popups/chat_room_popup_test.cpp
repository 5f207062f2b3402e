/*
 * Drives the chat room's phrases, typed lines and history, and reads what was sent from the
 * request bodies. The history is filled either by a scripted answer that fails or by placing
 * messages in the ChinesePokerManager and posting its event.
 */
#include "game/popups/chat_room_popup.h"

#include <gmock/gmock.h>

#include "base/time_stamp.h"
#include "game/core/translation.h"
#include "game/platform/payment_manager.h"
#include "game/table_client/chinese_poker_manager.h"
#include "support/acquaintances.h"

namespace sanvoria {
namespace {

class ChatRoom : public testing::Test {
protected:
    ChatRoom() { game.passGate(Settings::Language::SIMPLIFIED_CHINESE); }

    // Sets the messages and posts the event directly, so no answer to the history request is
    // needed. The popup must be open and on its history first, since that is what the event
    // refreshes.
    void showHistory(std::vector<Message> lines) {
        game.popUp<ChatRoomPopup>();
        game.tap("history");
        ChinesePokerManager::getInstance().game.messages = std::move(lines);
        engine::EventBus::getInstance().post(ChinesePokerManager::ON_MESSAGES_UPDATED_SUCCESS);
    }

    std::vector<std::string> sentLines() {
        std::vector<std::string> lines;
        for (const auto& request : game.peer().requests("send-message")) {
            lines.push_back((*base::JsonDocument::parse(request.body))["message"].asString());
        }
        return lines;
    }

    support::GameDriver game;
};

TEST_F(ChatRoom, APhraseIsSentInTheUsersLanguage) {
    game.popUp<ChatRoomPopup>();
    game.tapText(translated("Thank you"));
    EXPECT_THAT(sentLines(), testing::ElementsAre(translated("Thank you")));
    EXPECT_EQ(game.reportedButtons.size(), 1);
}

TEST_F(ChatRoom, ATypedLineIsSentUnlessItIsEmptyOrTheRoomIsGone) {
    game.popUp<ChatRoomPopup>();
    // The empty line sends and reports nothing. The other holds a percent sign and quotes, which
    // must come through both text formatting and JSON unchanged.
    for (const char* typed : {"", "100%s \"sure\""}) {
        game.platform().typedText = typed;
        game.tap("custom_texts");
        game.step();
    }
    EXPECT_EQ(game.reportedButtons.size(), 1);

    // With no typed text the press brings no answer, so the input is still open when the backdrop
    // takes the popup's place. The text that arrives then has no room to go to.
    game.platform().typedText.reset();
    game.tap("custom_texts");
    game.showBackdrop();
    PaymentManager::getInstance().onTextReceived("Too late");
    EXPECT_THAT(sentLines(), testing::ElementsAre("100%s \"sure\""));
}

TEST_F(ChatRoom, AHistoryLineIsCutBetweenCharactersAndSendsNothing) {
    // The 49th byte is the first of the fourteenth character.
    showHistory({{1000, "Al", "一二三四五六七八九十甲乙丙丁戊"}});
    // The time takes 5 bytes, " Al:" takes 4 and thirteen characters of 3 bytes take 39, which
    // makes 48. A fourteenth would go past that, and cutting inside it would leave broken UTF-8.
    EXPECT_EQ(game.labels("Al:").at(0)->text(),
              base::formatLocalTime(1000, "%H:%M") + " Al:一二三四五六七八九十甲乙丙");
    game.tapText("Al:");
    EXPECT_THAT(sentLines(), testing::IsEmpty());
    EXPECT_THAT(game.reportedButtons, testing::IsEmpty());
}

TEST_F(ChatRoom, AFailedHistoryLeavesTheOldRowsWhichScrollIntoBlanks) {
    const auto& popup = game.popUp<ChatRoomPopup>();
    game.tap("history");
    EXPECT_TRUE(popup.isSpinning());
    // A single failure ends the wait here. The phrases stay on view, but pressing one no longer
    // sends it.
    game.peer().fail("messages");
    EXPECT_FALSE(popup.isSpinning());
    game.tapText(translated("Thank you"));
    // Rows that scroll into view now are filled from the empty history, so "Good luck" does not
    // appear until the phrases are chosen again.
    game.drag({320, 420}, {320, 800}, 1);
    EXPECT_FALSE(game.seesText(translated("Good luck")));
    EXPECT_THAT(sentLines(), testing::IsEmpty());

    game.tap("common_texts");
    EXPECT_TRUE(game.seesText(translated("Good luck")));
}

TEST_F(ChatRoom, AwkwardLinesStayInsideTheirRows) {
    for (const std::string& text : support::kAwkwardTexts) {
        // Each text is tried once as the message and once as the sender's name.
        showHistory({{1000, "Ann", text}, {1000, text, "Hi"}});
        EXPECT_TRUE(support::showsInsideItsBox(game, ":")) << text;
    }
}

}  // namespace
}  // namespace sanvoria
