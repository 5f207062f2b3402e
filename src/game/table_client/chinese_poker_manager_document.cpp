// The table document: the service's description of one table, which answers an entry and every poll.

#include <algorithm>
#include <utility>

#include "base/json.h"
#include "game/core/utils.h"
#include "game/table_client/chinese_poker_manager.h"
#include "game/web/user_document.h"
#include "game/web/web_player_manager.h"
#include "rules/card.h"

namespace sanvoria {
namespace {

template <class T>
std::vector<T> readNumbers(base::Json array, std::int32_t fallback = 0) {
    std::vector<T> numbers(array.size());
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        numbers[index] = static_cast<T>(array.at(index).asInt(fallback));
    }
    return numbers;
}

/// A list that holds anything but codes of the deck is damaged, and shows no cards: the rules would read any
/// other code as a plausible card.
std::vector<poker::CardCode> readCards(base::Json array) {
    std::vector<poker::CardCode> cards = readNumbers<poker::CardCode>(array, /*fallback=*/-1);
    if (!std::ranges::all_of(cards, poker::isCardCode)) cards.clear();
    return cards;
}

/// A position that is no 32-bit integer names no seat, rather than the first.
int positionOf(base::Json entry) {
    const base::Json position = entry["position"];
    return position.exists() ? position.asInt(-1) : 0;
}

ChinesePokerPlayerSession readSeat(base::Json entry) {
    ChinesePokerPlayerSession seat;
    seat.user_id = entry["user_id"].asInt();
    if (const base::Json user = entry["user"]; user.isObject()) {
        readUser(user, seat.user);
        seat.name = seat.user.name;
        seat.avatar_index = seat.user.avatar_index;
    }
    seat.bet = entry["bet"].asInt64();
    seat.state = static_cast<ChinesePokerPlayerSession::State>(entry["state"].asInt());
    seat.balance = entry["balance"].asInt64();
    seat.natural_type = static_cast<poker::NaturalType>(entry["natural_type"].asInt());
    seat.amount_won = entry["amount_won"].asInt64();
    seat.is_mis_set = entry["is_mis_set"].asInt64() != 0;  // The service sends this one flag as a number.
    seat.is_empty = entry["is_empty"].asBool();
    seat.is_robot = entry["is_robot"].asBool();
    seat.buy_in = entry["buy_in"].asInt64();
    seat.waitingUserName = entry["waiting_user"]["name"].asString();
    seat.waitingUserID = entry["waiting_user"]["id"].asInt();
    seat.cards = readCards(entry["cards"]);
    seat.scores = readNumbers<int>(entry["scores"]);
    seat.hands = readNumbers<poker::PokerHand>(entry["hands"]);
    return seat;
}

}  // namespace

bool ChinesePokerManager::parseGame(std::string_view text) {
    const auto document = base::JsonDocument::parseObject(text);
    if (!document) return false;
    const base::Json table = document->root();

    std::string updatedAtText = table["updated_at"].asString();
    const std::int64_t updatedAt = Utils::parseGmtTime(updatedAtText);
    const int id = table["id"].asInt();
    if (updatedAt == game.updated_at || id != requestedGameID) return false;

    game.id = id;
    game.state = static_cast<State>(table["state"].asInt());
    game.state_changed_at = Utils::parseGmtTime(table["state_changed_at"].asString());
    const int formerDeal = std::exchange(game.game_index, table["game_index"].asInt());
    game.banker_position = table["banker_position"].asInt();
    game.tableScheme = poker::TableScheme(table["table_scheme_id"].asInt());
    // While bets are placed the device is ahead of the service: a poll must not take the user's chips back.
    const bool keepsOwnBet = game.state == State::WAIT_BET && game.game_index == formerDeal;
    for (const base::Json entry : table["chinese_poker_player_sessions"].elements()) {
        if (entry.isObject()) applySeatEntry(entry, keepsOwnBet);
    }
    game.updated_at = updatedAt;
    game.updatedAtText = std::move(updatedAtText);
    stamp();
    return true;
}

void ChinesePokerManager::applySeatEntry(base::Json entry, bool keepsOwnBet) {
    Seat seat = readSeat(entry);
    if (seat.user_id == localUserID()) {
        if (entry["user"].isObject()) WebPlayerManager::getInstance().parsePlayer(entry["user"]);
        if (const Seat* own = playerSession(); own && keepsOwnBet) {
            seat.bet = own->bet;
            seat.state = own->state;
        }
    }
    if (Seat* place = game.seatAt(positionOf(entry))) *place = std::move(seat);
}

}  // namespace sanvoria
