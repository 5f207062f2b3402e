#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/message.h"
#include "game/table_client/chinese_poker_player_session.h"
#include "rules/house_rules.h"
#include "rules/table_scheme.h"

namespace sanvoria {

/// One table as the game service reports it. Members that the service sends carry the names of its keys.
struct ChinesePokerGame {
    /// The service may send other values, which are kept and make nothing happen.
    using State = poker::TableState;

    static constexpr int kSeats = poker::kSeatCount;

    /// Filled by a local table only.
    std::vector<int> deck;
    /// The four seats by position. An entry of the lobby list holds one per listed player instead.
    std::vector<ChinesePokerPlayerSession> chinese_poker_player_sessions =
        std::vector<ChinesePokerPlayerSession>(kSeats);
    std::vector<Message> messages;
    State state = State::START;
    /// The deal, from 0 to 11.
    int game_index = 0;
    /// As the service sent it, so not necessarily a seat: see `banker`.
    int banker_position = 0;
    poker::TableScheme tableScheme;
    /// Whether the result panel marks the best totals with a cup.
    bool cupShown = false;
    int id = 0;
    /// The service's last change of the table: in seconds since the epoch, and as the service wrote it.
    std::int64_t updated_at = 0;
    std::string updatedAtText;
    std::int64_t lastMessageAt = 0;
    std::int64_t state_changed_at = 0;

    /// Null when there is no such position.
    ChinesePokerPlayerSession* seatAt(int position);
    const ChinesePokerPlayerSession* seatAt(int position) const;

    ChinesePokerPlayerSession* banker() { return seatAt(banker_position); }
    const ChinesePokerPlayerSession* banker() const { return seatAt(banker_position); }

    bool isFull() const;

    std::string stateName() const { return stateNameFromState(state); }
    /// Empty for a value without a name.
    static std::string stateNameFromState(State state);
};

}  // namespace sanvoria
