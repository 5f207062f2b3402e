// The table's chat: the user's lines, pushed lines and the history.

#include "engine/events/event_bus.h"
#include "game/core/session.h"
#include "game/core/utils.h"
#include "game/table_client/answer_shape.h"
#include "game/table_client/chinese_poker_manager.h"

namespace sanvoria {
namespace {

using base::Json;

// The user's fields are checked only when there is a user object. parseMessage, which cannot do
// without the sender's id, asks for the object itself.
bool isChatLine(Json line) {
    if (!hasShape(line,
                  {{"sent_at", &Json::isString}, {"message", &Json::isString}, {"user", &Json::isObject}})) {
        return false;
    }
    const Json user = line["user"];
    return !user.isObject() || hasShape(user, {{"name", &Json::isString}, {"id", &Json::isInt}});
}

// A line without a usable name still gets a sender, since "Guest" is the fallback of asString.
std::string senderOf(Json line) {
    return line["user"]["name"].asString("Guest");
}

std::optional<Message> readMessage(Json line) {
    if (!isChatLine(line)) return std::nullopt;
    return Message(Utils::parseGmtTime(line["sent_at"].asString()), senderOf(line),
                   line["message"].asString());
}

}  // namespace

// The line is shown before the request goes out, over the user's own seat or, if he only watches,
// as a guest's line. The answer never takes it back.
void ChinesePokerManager::sendMessage(const std::string& text) {
    if (Seat* own = playerSession()) {
        own->chatBubble = text;
        engine::EventBus::getInstance().post(ON_MESSAGE_SENT);
    } else {
        guestName = Session::getInstance().player.name;
        guestMessage = text;
        engine::EventBus::getInstance().post(ON_GUEST_MESSAGE_RECEIVED);
    }
    // The line is shown already; only a table that has closed is worth a word.
    tableRequest("send-message", jsonFromMessage(game.id, text)).send([](const WebAnswer& answer) {
        if (tableResult(answer) == kTableClosed) engine::EventBus::getInstance().post(ON_TABLE_CLOSED);
    });
}

void ChinesePokerManager::updateMessages() {
    if (localMode != kOnline) return;
    // Emptied before the request, so the history stays empty until an answer is parsed, and also
    // after one that fails.
    game.messages.clear();
    WebRequest::toGameService("messages", jsonFromGameID(game.id)).send([this](const WebAnswer& answer) {
        const bool read = answer.ok && parseMessages(answer.body);
        engine::EventBus::getInstance().post(read ? ON_MESSAGES_UPDATED_SUCCESS
                                                  : ON_MESSAGES_UPDATED_NETWORK_ERROR);
    });
}

// Both fields change only after the whole list has been read; a refused text leaves them as they
// are.
bool ChinesePokerManager::parseMessages(std::string_view text) {
    auto messages = readListAnswer(text, readMessage);
    if (!messages) return false;
    // Read before the move below, which gives the list away. It is the time of the first entry,
    // not the latest of all, and 0 for an empty history.
    game.lastMessageAt = messages->empty() ? 0 : messages->front().sent_at;
    game.messages = std::move(*messages);
    return true;
}

void ChinesePokerManager::onMessageReceived(std::string_view text) {
    switch (parseMessage(text)) {
        case ChatLine::OverSeat: return engine::EventBus::getInstance().post(ON_MESSAGE_RECEIVED);
        case ChatLine::FromGuest: return engine::EventBus::getInstance().post(ON_GUEST_MESSAGE_RECEIVED);
        case ChatLine::Dropped: return;
    }
}

// Stores a pushed line and tells onMessageReceived where it went, which decides the event; a
// dropped line posts none.
ChinesePokerManager::ChatLine ChinesePokerManager::parseMessage(std::string_view text) {
    const auto pushed = base::JsonDocument::parse(text);
    if (!pushed) return ChatLine::Dropped;
    const Json line = (*pushed)["message"];
    if (!isChatLine(line) || !line["user"].isObject()) return ChatLine::Dropped;

    // The user's own line has been showing since he sent it.
    const int senderID = line["user"]["id"].asInt();
    if (senderID == localUserID()) return ChatLine::Dropped;

    if (Seat* seat = playerSessionFromPlayerID(senderID)) {
        // A bubble that still holds text wins over the new line: if "hi" is showing, a following
        // "good luck" from the same player is dropped until the bubble has been emptied.
        if (!seat->chatBubble.empty()) return ChatLine::Dropped;
        seat->chatBubble = line["message"].asString();
        return ChatLine::OverSeat;
    }
    // The sender has no seat here. There is one place for guests' lines, so a new one replaces the
    // last, unlike a bubble.
    guestName = senderOf(line);
    guestMessage = line["message"].asString();
    return ChatLine::FromGuest;
}

}  // namespace sanvoria
