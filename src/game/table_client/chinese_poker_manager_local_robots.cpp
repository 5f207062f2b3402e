// A table that the device deals itself, against the robots of the player store.

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

#include "base/chance.h"
#include "base/chips.h"
#include "game/core/player_manager.h"
#include "game/table_client/chinese_poker_manager.h"
#include "rules/poker.h"

namespace sanvoria {
namespace {

/// The robots of the first table schemes, as ids of the player store.
constexpr std::array<std::array<int, 5>, 3> kRobotsByScheme{{
    {1, 2, 6, 0, 14},
    {4, 3, 9, 7, 11},
    {12, 10, 13, 5, 8},
}};

// One seat is left for the user.
constexpr std::size_t kOpponents = ChinesePokerGame::kSeats - 1;

/// Up to `count` different items, in the order drawn.
template <class T>
std::vector<T> drawAtRandom(std::vector<T> items, std::size_t count) {
    std::vector<T> drawn;
    while (drawn.size() < count && !items.empty()) {
        const auto item = items.begin() + static_cast<std::ptrdiff_t>(base::drawBelow(items.size()));
        drawn.push_back(std::move(*item));
        // Taking the item out keeps it from being drawn twice. A count equal to the number of
        // items therefore gives a full shuffle, which is how the deck is mixed.
        items.erase(item);
    }
    return drawn;
}

}  // namespace

// Appends to pendingPlayers without clearing it; onStart does that just before.
void ChinesePokerManager::setUpPendingPlayers() {
    // A negative id turns into a huge number here, so the single comparison below refuses it as
    // well.
    const auto scheme = static_cast<std::size_t>(game.tableScheme.id);
    if (scheme >= kRobotsByScheme.size()) return;
    for (const int id : kRobotsByScheme[scheme]) {
        const Player robot = PlayerManager::getInstance().findPlayer(id);
        if (robot.player_id != 0) pendingPlayers.push_back(robot);
    }
}

// The draw works on a copy, so pendingPlayers stays complete for the next one. Fewer robots come
// back if fewer are pending.
std::vector<Player> ChinesePokerManager::randomPlayersFromPendingPlayers() const {
    return drawAtRandom(pendingPlayers, kOpponents);
}

void ChinesePokerManager::shuffle() {
    std::vector<int> ordered(poker::kDeckSize);
    std::iota(ordered.begin(), ordered.end(), 0);
    game.deck = drawAtRandom(std::move(ordered), poker::kDeckSize);
    for (std::size_t index = 0; index < game.deck.size(); ++index) {
        // Cards go round the table one at a time: the first to seat 0, the second to seat 1, and
        // so on. They are appended, so the hands have to be empty before.
        seats()[index % ChinesePokerGame::kSeats].cards.push_back(game.deck[index]);
    }
}

// Draws a whole multiple of the robot's smallest bet, or of the table's if the store does not know
// the player. A robot betting 100 to 550 has 550 / 100 = 5 steps, so it draws 100, 200, 300, 400
// or 500.
std::int64_t ChinesePokerManager::computeBet(const Seat* seat) const {
    const poker::TableScheme& scheme = game.tableScheme;
    const Player robot = PlayerManager::getInstance().findPlayer(seat->user_id);
    const bool known = robot.player_id != 0;
    const std::int64_t step = known ? robot.min_bet : scheme.minBet;
    const std::int64_t top = known ? robot.max_bet : scheme.maxBet;

    constexpr std::int64_t kMostSteps = std::numeric_limits<unsigned>::max();
    // At least one step, so that there is something to draw from, and no more than unsigned holds.
    // The test of step also avoids a division by zero.
    const auto steps =
        static_cast<unsigned>(step > 0 ? std::clamp<std::int64_t>(top / step, 1, kMostSteps) : 1);
    const std::int64_t bet = base::multiplyChips(step, std::int64_t{base::drawBelow(steps)} + 1);
    // The table's minimum is applied last and wins: with a balance of 50 and a minimum of 100 the
    // bet is 100. A cap by the balance may leave a bet that is no multiple of the step.
    return std::max(std::min({bet, scheme.maxBet, seat->balance}), scheme.minBet);
}

void ChinesePokerManager::setNaturalIfNeeded(Seat* seat) {
    if (!poker::isThirteenCards(seat->cards)) return;
    const poker::NaturalType natural = poker::Poker::getNaturalType(seat->cards);
    // Finding none leaves detectedNatural as it was.
    if (natural != poker::NaturalType::NO_NATURAL) seat->detectedNatural = natural;
}

void ChinesePokerManager::replaceByRobot(Seat* seat) {
    assignSession(seat, &PlayerManager::getInstance().robot);
    seat->is_robot = true;

    const auto isHandedOver = [](const Seat& each) {
        return (each.is_robot || each.is_empty) && each.waitingUserID != 0;
    };
    // The deal ends only if a user waits for every seat and none is held by a person. One seat
    // without a waiting user is enough to play on.
    if (!std::ranges::all_of(seats(), isHandedOver)) return;
    game.state = State::WAIT_PLAYER;
    // This also clears the waiting users' ids and names.
    for (Seat& each : seats()) emptySession(&each);
}

bool ChinesePokerManager::allPlayerSessionsMatch(Seat::State state) const {
    // Empty seats count too, so a single one in another state makes this false.
    return std::ranges::all_of(seats(), [state](const Seat& seat) { return seat.state == state; });
}

void ChinesePokerManager::prepareBet() {
    for (Seat& seat : seats()) seat.prepareBet();
}

void ChinesePokerManager::dealLocally() {
    shuffle();
    if (localMode == kLocalWithRobots) placeRobotBets();
    if (Seat* own = playerSession(); own && own->balance < game.tableScheme.minBet) {
        own->bet = game.tableScheme.minBet;
    }
    if (Seat* banker = game.banker()) banker->state = Seat::State::BET_CONFIRMED;  // The banker does not bet.
    // Comes last because it sends the notification, and by then hands, bets and the banker's state
    // must be in place.
    stepTo(State::WAIT_BET);
}

void ChinesePokerManager::placeRobotBets() {
    for (int position = 0; position < ChinesePokerGame::kSeats; ++position) {
        const int userID = seats()[position].user_id;
        if (userID == localUserID()) continue;
        addBet(userID, computeBet(&seats()[position]));
        // Confirms what the seat holds after addBet, not the amount that was computed.
        confirmBet(userID, seats()[position].bet);
    }
}

}  // namespace sanvoria
