// Finding, entering and leaving a table; the lobby list and the service's clock.

#include <algorithm>
#include <limits>

#include "base/clock.h"
#include "base/format.h"
#include "base/time_stamp.h"
#include "game/platform/payment_manager.h"
#include "game/table_client/answer_shape.h"
#include "game/table_client/chinese_poker_manager.h"

namespace sanvoria {
namespace {

using base::Json;

// The HTTP status that getGameID reports as kNoTableAvailable rather than as a plain failure.
constexpr int kServiceUnavailable = 503;

// Table 42 gives "chinese-poker-game-42". Subscribing and unsubscribing must build the same name,
// so both use this, and game.id must be filled in by then.
std::string pushChannelOf(const ChinesePokerGame& game) {
    return base::format("chinese-poker-game-%d", game.id);
}

// Fills only the seat's user. The id goes to user.player_id and not to the seat's own user_id, so
// playerSessionFromPlayerID's kind of search does not fit lobby seats.
std::optional<ChinesePokerPlayerSession> readLobbySeat(Json user) {
    if (!hasShape(user, {{"user_id", &Json::isInt},
                         {"avatar_index", &Json::isInt},
                         {"picture_url", &Json::isString},
                         {"avatar_mode", &Json::isInt},
                         {"facebook_id", &Json::isString}})) {
        return std::nullopt;
    }
    ChinesePokerPlayerSession seat;
    seat.user.player_id = user["user_id"].asInt();
    seat.user.avatar_index = user["avatar_index"].asInt();
    seat.user.picture_url = user["picture_url"].asString();
    seat.user.avatar_mode = static_cast<Player::AvatarMode>(user["avatar_mode"].asInt());
    seat.user.facebook_id = user["facebook_id"].asString();
    return seat;
}

std::optional<ChinesePokerGame> readLobbyTable(Json entry) {
    if (!hasShape(entry, {{"id", &Json::isInt}, {"game_index", &Json::isInt}, {"users", &Json::isArray}})) {
        return std::nullopt;
    }
    auto seats = readEach(entry["users"], readLobbySeat);
    // Without a readable list of users the table is refused as a whole, not listed as one without
    // players.
    if (!seats) return std::nullopt;

    ChinesePokerGame table;
    table.id = entry["id"].asInt();
    table.game_index = entry["game_index"].asInt();
    table.chinese_poker_player_sessions = std::move(*seats);
    return table;
}

}  // namespace

void ChinesePokerManager::getGameID(int tableSchemeID, int exceptGameID,
                                    const std::vector<int>& exceptGameIDs) {
    tableRequest("get-id", jsonFromTableSchemeID(tableSchemeID, exceptGameID, exceptGameIDs))
        .send([this](const WebAnswer& answer) {
            // An answer that is ok but cannot be parsed stays kFailed, too.
            int result = answer.status == kServiceUnavailable ? kNoTableAvailable : kFailed;
            if (answer.ok && parseGameID(answer.body)) {
                result = kSucceeded;
                lastFoundGameID_ = requestedGameID;
            }
            // After a failure this is still the id found by an earlier search, so the result must
            // be looked at before the id.
            postResult(ON_GAME_ID_RECEIVED, result, lastFoundGameID_);
        });
}

bool ChinesePokerManager::parseGameID(std::string_view text) {
    const auto answer = base::JsonDocument::parse(text);
    if (!answer || !hasShape(answer->root(), {{"game_id", &Json::isInt}})) return false;
    // Also decides which table parseGame accepts from now on, as it refuses a document with any
    // other id.
    requestedGameID = (*answer)["game_id"].asInt();
    return true;
}

void ChinesePokerManager::enter(int gameID) {
    // Set before the request, because parseGame compares the document's id with it. If the user
    // enters table 7 and then 9, a late document of 7 is refused.
    requestedGameID = gameID;
    tableRequest("enter", jsonFromGameID(gameID)).send([this, gameID](const WebAnswer& answer) {
        const int result = tableResult(answer, [this](const std::string& body) { return parseGame(body); });
        if (result == kSucceeded) {
            // Must follow parseGame, which has just set the game.id that the channel's name is
            // made of.
            PaymentManager::getInstance().subscribeChannel(pushChannelOf(game));
            enteredGameIDs.push_back(gameID);
        }
        postResult(ON_GAME_ENTERED, result);
    });
}

// A table dealt by the device is simply declared over. Online, the channel is given up without
// waiting for the service to confirm, so that holds even if the request fails.
void ChinesePokerManager::quit() {
    if (localMode != kOnline) {
        game.state = State::GAME_OVER;
        return sendNotificationIfNeeded(false);
    }
    PaymentManager::getInstance().unsubscribeChannel(pushChannelOf(game));
    tableRequest("quit", jsonFromGameID(game.id)).sendAndAnnounce(ON_PLAYER_QUIT_ONLINE);
}

void ChinesePokerManager::getTime() {
    // The table was entered before its clock could be read, and its phase began out of the device's sight.
    tableRequest("get-time").sendAndAnnounce(ON_TIME_RECEIVED, [this](const std::string& body) {
        if (!parseTime(body)) return false;
        // Must come after parseTime: the phase's age is computed with clockSkew. When the time
        // cannot be read, the phase clock keeps its start.
        startPhaseClock(/*byService=*/true);
        return true;
    });
}

// The skew is device time minus service time. With the device at 1000 and the service at 990 it is
// 10, and secondsIntoPhase then finds a phase that began at 985 to be 1000 - 10 - 985 = 5 seconds
// old.
bool ChinesePokerManager::parseTime(std::string_view text) {
    const auto answer = base::JsonDocument::parse(text);
    const auto serviceTime = answer ? base::parseTimeStamp((*answer)["time"].asString()) : std::nullopt;
    if (!serviceTime) return false;

    constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
    const std::int64_t skew = static_cast<std::int64_t>(base::now()) - *serviceTime;
    // The difference is taken in 64 bits and limited before the cast, since a badly set device
    // clock could put it outside the range of int.
    clockSkew = static_cast<int>(std::clamp(skew, -kLimit, kLimit));
    return true;
}

// The scheme asked for last is kept in lobbySchemeID_, and each answer compares its own with it.
// An answer that comes too late posts no event at all.
void ChinesePokerManager::getGames(int tableSchemeID) {
    lobbySchemeID_ = tableSchemeID;
    tableRequest("index", jsonFromTableSchemeID(tableSchemeID, 0, {}))
        .send([this, tableSchemeID](const WebAnswer& answer) {
            // A late list of another city's tables would pass for this one's, with other stakes.
            if (tableSchemeID != lobbySchemeID_) return;
            postResult(ON_GAMES_RECEIVED, answer.ok && parseGames(answer.body) ? kSucceeded : kFailed);
        });
}

bool ChinesePokerManager::parseGames(std::string_view text) {
    auto tables = readListAnswer(text, readLobbyTable);
    if (!tables) return false;
    // Replaced only once the list has been read, so a failed refresh leaves the former tables in
    // place.
    games = std::move(*tables);
    return true;
}

}  // namespace sanvoria
