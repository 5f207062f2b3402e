// The bodies of the table requests.

#include "base/json_writer.h"
#include "game/table_client/chinese_poker_manager.h"

namespace sanvoria {
namespace {

base::JsonObject about(int gameID) {
    // The start of each body that concerns one table; the callers chain their own keys onto it.
    return base::JsonObject().add("game_id", gameID);
}

}  // namespace

std::string ChinesePokerManager::jsonFromGameID(int gameID) {
    return about(gameID).text();
}

std::string ChinesePokerManager::jsonFromTableSchemeID(int tableSchemeID, int exceptGameID,
                                                       const std::vector<int>& exceptGameIDs) {
    base::JsonObject body;
    body.add("table_scheme_id", tableSchemeID);
    // An id of 0 means that no single table is excluded, and its key is left out. Scheme 2 with 0
    // and the list 5, 6 sends only table_scheme_id and except_game_ids.
    if (exceptGameID != 0) body.add("except_game_id", exceptGameID);
    if (!exceptGameIDs.empty()) body.add("except_game_ids", exceptGameIDs);
    return body.text();
}

std::string ChinesePokerManager::jsonFromNeedRun(int gameID, bool needRun) {
    return about(gameID).add("need_run", needRun).text();
}

std::string ChinesePokerManager::jsonFromState(int gameID, State state, int timeout,
                                               const std::string& updatedAt, State targetState, bool run) {
    base::JsonObject body = about(gameID);
    // The update time is text, so the service's own wording can be returned to it without passing
    // through a number.
    body.add("state", state).add("target_state", targetState).add("timeout", timeout).add("run", run);
    if (!updatedAt.empty()) body.add("updated_at", updatedAt);
    return body.text();
}

std::string ChinesePokerManager::jsonFromPosition(int gameID, int position) {
    // Position 0 is a real seat and is sent like the others, unlike the id 0 above.
    return about(gameID).add("position", position).text();
}

std::string ChinesePokerManager::jsonFromBalance(int gameID, std::int64_t balance) {
    // Carries the whole new balance, not the change: going from 1,000 to 1,500 sends 1,500.
    return about(gameID).add("balance", balance).text();
}

std::string ChinesePokerManager::jsonFromBet(int gameID, std::int64_t bet) {
    // Likewise the full bet, not the last chips added.
    return about(gameID).add("bet", bet).text();
}

std::string ChinesePokerManager::jsonFromCards(int gameID, const std::vector<int>& cards,
                                               poker::NaturalType natural) {
    // The cards keep the order in which the caller lists them.
    return about(gameID).add("declare_natural_type", natural).add("cards", cards).text();
}

std::string ChinesePokerManager::jsonFromMessage(int gameID, const std::string& text) {
    return about(gameID).add("message", text).text();
}

std::string ChinesePokerManager::jsonFromSentAt(int gameID, const std::string& sentAt) {
    // The time is text here, whereas the game's lastMessageAt is a number, so a caller has to
    // supply it already written out.
    return about(gameID).add("sent_at", sentAt).text();
}

}  // namespace sanvoria
