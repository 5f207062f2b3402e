// The requests that fetch the table document.

#include <algorithm>
#include <utility>

#include "base/clock.h"
#include "engine/events/event_bus.h"
#include "game/table_client/chinese_poker_manager.h"

namespace sanvoria {

void ChinesePokerManager::getGame(bool needRun, bool notify) {
    requestInFlight = true;
    tableRequest("get-game", jsonFromNeedRun(game.id, needRun))
        .send([this, notify, sentAt = base::now()](const WebAnswer& answer) {
            // The service answers this poll at once, so even an answer without news must delay the next.
            if (answer.ok) stamp();
            onPollAnswer(answer, notify, sentAt);
        });
}

void ChinesePokerManager::getUpdatedGame(State state, State targetState, const std::string& updatedAt,
                                         bool run, int timeout, bool notify) {
    requestInFlight = true;
    tableRequest("get", jsonFromState(game.id, state, timeout, updatedAt, targetState, run))
        .withTimeouts(120, 120)
        .send([this, notify, sentAt = base::now()](const WebAnswer& answer) {
            onPollAnswer(answer, notify, sentAt);
        });
}

void ChinesePokerManager::getGameByID(int gameID) {
    requestedGameID = gameID;
    game = {};
    tableRequest("get-game", jsonFromNeedRun(gameID, false))
        .send(announcing(ON_GAME_RECEIVED, [this](const std::string& body) { return parseGame(body); }));
}

void ChinesePokerManager::onPollAnswer(const WebAnswer& answer, bool notify, double sentAt) {
    auto& events = engine::EventBus::getInstance();
    requestInFlight = false;
    if (answer.status == kStatusUnknown) return events.post(ON_TABLE_CLOSED);
    if (!answer.ok) {
        // A failure is tried again at once. While failures go on, polls are sent no closer than their
        // interval, rather than at every frame to a service that is away.
        if (std::exchange(lostTouch, true)) lastActivityTime = std::max(lastActivityTime, sentAt);
        return events.post(NETWORK_ERROR);
    }
    noteAnswer(answer);
    const int formerDeal = game.game_index;
    const std::int64_t formerStart = game.state_changed_at;
    const bool isFirstSight = lastAnnouncedState == State::UNDEFINED;
    if (!parseGame(answer.body)) return;

    // After time in the background, the same state may be that of another deal, or be nearly over.
    const bool isNewPhase = game.state != lastAnnouncedState || game.game_index != formerDeal;
    // A service that starts again gives the phase back the time that it had left, and moves its start.
    const bool isResumed = !isNewPhase && game.state_changed_at != formerStart;
    if (isNewPhase || isResumed) startPhaseClock(/*byService=*/isFirstSight || isResumed);
    sendNotificationIfNeeded(notify || isNewPhase || isResumed);
}

void ChinesePokerManager::noteAnswer(const WebAnswer& answer) {
    if (answer.ok && std::exchange(lostTouch, false)) engine::EventBus::getInstance().post(ON_TABLE_REACHED);
}

void ChinesePokerManager::startPhaseClock(bool byService) {
    const int lag = std::max(secondsIntoPhase().value_or(0), 0);
    stateSeenTime = base::now() - (byService || lag > kLongestLag ? lag : 0);
}

}  // namespace sanvoria
