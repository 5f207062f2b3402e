/*
 * Gives the service tests a common ground: a fixture that runs the services in a sandbox with a
 * clock set by hand, and helpers that boil JSON answers down to values easy to compare. Time moves
 * through pass, which advances the clock and then lets the services act on it.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/remote_player.h"
#include "support/sandbox.h"

namespace service {

using base::JsonObject;
using support::RemotePlayer;
using support::seatAt;
using testing::ElementsAre;
using testing::IsEmpty;
using Answer = support::LocalServices::Answer;

/// That member of every element of a list.
inline std::vector<std::int64_t> numbersOf(base::Json list, std::string_view member) {
    std::vector<std::int64_t> numbers;
    // A member that is missing or no integer shows up as -1 instead of being skipped, so positions
    // still match the list.
    for (const base::Json element : list.elements()) numbers.push_back(element[member].asInt64(-1));
    return numbers;
}

/// All of a table document but its times, which a restart moves on.
inline std::string essenceOf(const Answer& table) {
    base::JsonArray seats;
    for (const base::Json seat : table["chinese_poker_player_sessions"].elements()) {
        JsonObject entry = JsonObject().add("waiting", seat["waiting_user"]["id"].asInt());
        // Reading with -1 as the fallback keeps an absent value apart from a real 0, so losing one
        // changes the text.
        for (const char* member :
             {"user_id", "balance", "buy_in", "state", "bet", "natural_type", "is_mis_set", "amount_won"})
            entry.add(member, seat[member].asInt64(-1));
        std::vector<std::int64_t> cards;
        for (const base::Json card : seat["cards"].elements()) cards.push_back(card.asInt64(-1));
        seats.add(entry.add("cards", cards));
    }
    return JsonObject()
        .add("id", table["id"].asInt())
        .add("state", table["state"].asInt())
        .add("game_index", table["game_index"].asInt())
        .add("banker_position", table["banker_position"].asInt())
        .add("seats", seats)
        .text();
}

class ServiceTest : public testing::Test {
protected:
    void pass(double seconds) {
        sandbox.clock().advance(seconds);
        services.step();
    }

    // Declared before the services, so it is set up first and torn down after them.
    support::Sandbox sandbox;
    support::LocalServices services;
};

}  // namespace service
