/*
 * Holds what the other parts of the table client share: the reset, the update event, and the
 * building and judging of requests. An action builds its request here and sends it with a handler
 * from announcing, which turns the answer into a result event.
 */
#include "game/table_client/chinese_poker_manager.h"

#include <utility>

#include "base/clock.h"
#include "engine/events/event_bus.h"
#include "game/core/session.h"
#include "game/platform/payment_manager.h"
#include "rules/poker.h"

namespace sanvoria {

ChinesePokerManager::ChinesePokerManager()
    : pushedMessages_(PaymentManager::getInstance().processMessageCallback.hold(
          [this](const std::string& text) { onMessageReceived(text); })) {
    setUpCallbacks();
}

// The lobby list, the entered tables and requestedGameID outlive the reset.
void ChinesePokerManager::resetGame() {
    poker::Poker::a2345Greater = Session::getInstance().settings.a2345_greater;
    lastAnnouncedState = State::UNDEFINED;
    requestInFlight = false;
    lostTouch = false;
    clockSkew = 0;
    game = {};
}

void ChinesePokerManager::sendNotificationIfNeeded(bool force) {
    // The state is recorded on forced calls too, so an unforced call right after one posts
    // nothing.
    const bool changed = std::exchange(lastAnnouncedState, game.state) != game.state;
    if (changed || force) engine::EventBus::getInstance().post(ON_GAME_UPDATED);
}

WebRequest ChinesePokerManager::tableRequest(std::string_view action, std::string body) {
    return WebRequest::toGameService(std::string("chinese-poker-games/").append(action), std::move(body));
}

WebRequest ChinesePokerManager::urgentTableRequest(std::string_view action, std::string body) {
    return tableRequest(action, std::move(body)).withTimeouts(3, 60);
}

int ChinesePokerManager::tableResult(const WebAnswer& answer, const WebRequest::BodyReader& read) {
    // Tested first, so the reader does not run for an unknown table.
    if (answer.status == kStatusUnknown) return kTableClosed;
    return answer.ok && (!read || read(answer.body)) ? kSucceeded : kFailed;
}

WebRequest::AnswerHandler ChinesePokerManager::announcing(std::string_view event,
                                                          WebRequest::BodyReader read) {
    // The name is copied because the handler runs after this call has returned, when the viewed
    // text may be gone.
    return [this, event = std::string(event), read = std::move(read)](const WebAnswer& answer) {
        noteAnswer(answer);
        postResult(event, tableResult(answer, read));
    };
}

int ChinesePokerManager::localUserID() {
    return Session::getInstance().player.player_id;
}

void ChinesePokerManager::stamp() {
    lastActivityTime = base::now();
}

}  // namespace sanvoria
