#pragma once

#include <optional>

#include "game/table_client/chinese_poker_manager.h"
#include "rules/card.h"
#include "support/stage.h"

namespace support {

/// The moves of a person at the table, all made by tapping.
class TablePlayer {
public:
    using State = sanvoria::ChinesePokerGame::State;

    explicit TablePlayer(Stage& stage) : stage_(stage) {}

    static sanvoria::ChinesePokerManager& client() { return sanvoria::ChinesePokerManager::getInstance(); }
    static sanvoria::ChinesePokerGame& table() { return client().game; }
    /// The user must have one.
    static sanvoria::ChinesePokerPlayerSession& seat() { return *client().playerSession(); }

    /// From the main menu to the first city's table.
    void goToTable();
    /// Counted clockwise from the bottom.
    void sit(int position);
    /// The smallest chip that many times, unless he is the banker; then he confirms.
    void bet(int chips = 1);
    /// Swaps cards until they lie in that order, or in the arranger's. He does not hand them in.
    void arrange(std::optional<poker::CardList> order = {});
    /// Bets, arranges, hands in, and watches until the amounts are settled.
    void playDeal();
    void waitFor(State state);
    /// Pulls the tool menu down and presses one of its buttons.
    void useTool(std::string_view button);

private:
    Stage& stage_;
};

}  // namespace support
