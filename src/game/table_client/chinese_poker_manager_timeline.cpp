// The timeline of a deal. Up to the scoring the service leads and the client polls; the opening of the hands,
// the results and the settling then run on the device's clock.

#include <array>
#include <cmath>

#include "base/chips.h"
#include "base/clock.h"
#include "game/core/utils.h"
#include "game/table_client/chinese_poker_manager.h"
#include "game/table_client/timed_phases.h"

namespace sanvoria {
namespace {

// In seconds.
constexpr float kPollInterval = 2;
constexpr float kShuffleTime = 0.5f;
constexpr float kStepTime = 2;
constexpr float kBankerRowsTime = 5;
constexpr int kWatcherTimeout = 6;
/// A watcher of a table where nobody plays asks now and then, well within the two minutes for which the
/// service keeps such a table for those who look at it.
constexpr float kWatcherPollInterval = 30;

float secondsBetween(double a, double b) {
    return static_cast<float>(std::abs(a - b));
}

using State = ChinesePokerGame::State;

/// What the device shows of a scored deal, in order, before it settles.
constexpr std::array kScoredSteps{State::CLOSE_BANKER, State::OPEN_BANKER, State::OPEN_PLAYER,
                                  State::SHOW_RESULT};

}  // namespace

void ChinesePokerManager::setUpCallbacks() {
    stateHandlers_ = {
        {State::START, &ChinesePokerManager::onStart},
        {State::WAIT_PLAYER, &ChinesePokerManager::onWaitPlayer},
        {State::WAIT_OTHER_PLAYERS, &ChinesePokerManager::onWaitOtherPlayers},
        {State::SHUFFLE, &ChinesePokerManager::onShuffle},
        {State::WAIT_BET, &ChinesePokerManager::onWaitBet},
        {State::SET_UP_CARD, &ChinesePokerManager::onSetUpCard},
        {State::CLOSE_BANKER, &ChinesePokerManager::onCloseBanker},
        {State::OPEN_BANKER, &ChinesePokerManager::onOpenBanker},
        {State::OPEN_PLAYER, &ChinesePokerManager::onOpenPlayer},
        {State::COMPARE, &ChinesePokerManager::onCompare},
        {State::SHOW_RESULT, &ChinesePokerManager::onShowResult},
        {State::SETTLE_AMOUNT, &ChinesePokerManager::onSettleAmount},
        {State::GAME_OVER, &ChinesePokerManager::onGameOver},
        {State::WAIT_ALL_SETTLE, &ChinesePokerManager::onWaitAllSettle},
    };
}

void ChinesePokerManager::run() {
    const double now = base::now();
    secondsInState = phaseAge();
    if (const auto handler = stateHandlers_.find(game.state); handler != stateHandlers_.end()) {
        (this->*handler->second)(secondsBetween(now, lastActivityTime));
    }
}

std::optional<int> ChinesePokerManager::secondsIntoPhase() const {
    if (game.state_changed_at == 0) return std::nullopt;
    return Utils::intFromInt64(static_cast<std::int64_t>(base::now()) - clockSkew - game.state_changed_at);
}

float ChinesePokerManager::phaseAge() const {
    return secondsBetween(base::now(), stateSeenTime);
}

void ChinesePokerManager::onStart(float) {
    stepTo(State::WAIT_PLAYER);
    pendingPlayers.clear();
    if (localMode == kLocalWithRobots) setUpPendingPlayers();
}

void ChinesePokerManager::onWaitPlayer(float idle) {
    if (idle > (userIsOnTable() ? kPollInterval : kWatcherPollInterval)) poll();
}

void ChinesePokerManager::onWaitOtherPlayers(float idle) {
    if (idle > kPollInterval && secondsInState > kPollInterval) poll();
}

void ChinesePokerManager::onShuffle(float idle) {
    if (idle <= kShuffleTime) return;
    if (localMode != kOnline) return dealLocally();
    stamp();
    poll();
}

void ChinesePokerManager::onWaitBet(float idle) {
    follow(idle, kBettingPhase);
}

void ChinesePokerManager::onSetUpCard(float idle) {
    follow(idle, kArrangingPhase);
}

void ChinesePokerManager::onCloseBanker(float idle) {
    if (stepIsOver(idle)) stepTo(State::OPEN_BANKER);
}

void ChinesePokerManager::onOpenBanker(float idle) {
    if (stepIsOver(idle)) stepTo(State::OPEN_PLAYER);
}

void ChinesePokerManager::onOpenPlayer(float idle) {
    if (stepIsOver(idle)) stepTo(State::SHOW_RESULT);
}

void ChinesePokerManager::onCompare(float idle) {
    onOpenPlayer(idle);
}

void ChinesePokerManager::onShowResult(float idle) {
    if (!stepIsOver(idle)) return;
    for (Seat& seat : seats()) {
        seat.balance = base::addChips(seat.balance, seat.amount_won);
        seat.amount_won = 0;
    }
    stepTo(State::SETTLE_AMOUNT);
}

void ChinesePokerManager::onSettleAmount(float idle) {
    if (idle <= 0) return;
    if (Seat* own = playerSession()) {
        own->state = Seat::State::SETTLING_AMOUNT;
        performSettleAmount();
    }
    game.state = State::WAIT_ALL_SETTLE;
}

void ChinesePokerManager::onGameOver(float idle) {
    if (idle > kStepTime && localMode == kOnline) stamp();
}

void ChinesePokerManager::onWaitAllSettle(float idle) {
    // The next betting phase keeps the device's bet and seat state, so they must be clean by then.
    if (Seat* own = playerSession()) {
        own->state = Seat::State::NO_ACTION;
        own->bet = 0;
    }
    if (idle > kPollInterval) poll();
}

void ChinesePokerManager::follow(float idle, const TimedPhase& phase) {
    if (idle <= kPollInterval || requestInFlight) return;
    if (secondsInState > phase.overAfter) return poll();
    if (secondsInState <= phase.quietFor) return;

    const Seat* own = playerSession();
    if (own && own->state != phase.done) {
        if (secondsInState > phase.checkFrom || idle > phase.checkEvery) poll();
        return;
    }
    // A held long-poll would keep the news that the service is back until the table changes.
    if (lostTouch) return poll();

    const bool seated = own != nullptr;
    getUpdatedGame(game.state, State::UNDEFINED, phase.showsChanges ? game.updatedAtText : "",
                   /*run=*/seated, seated ? phase.timeout : kWatcherTimeout, /*notify=*/phase.showsChanges);
}

float ChinesePokerManager::lengthOfStep(State step) const {
    if (step != State::OPEN_BANKER) return kStepTime;
    // A mis-set or a natural is shown at once; other cards are opened row by row.
    const Seat* banker = game.banker();
    const bool atOnce =
        banker && (banker->is_mis_set || banker->natural_type != poker::NaturalType::NO_NATURAL);
    return atOnce ? kStepTime : kBankerRowsTime;
}

bool ChinesePokerManager::stepIsOver(float idle) const {
    // The comparison is a step that the device skips; it takes the place of the players' opening.
    const State current = game.state == State::COMPARE ? State::OPEN_PLAYER : game.state;
    float end = 0;
    for (const State step : kScoredSteps) {
        end += lengthOfStep(step);
        if (step == current) return idle > lengthOfStep(step) || secondsInState > end;
    }
    return false;
}

void ChinesePokerManager::poll() {
    if (!requestInFlight) getGame(/*needRun=*/true, /*notify=*/false);
}

void ChinesePokerManager::stepTo(State state) {
    stamp();
    game.state = state;
    sendNotificationIfNeeded(false);
}

}  // namespace sanvoria
