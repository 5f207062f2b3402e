#include <utility>

#include "base/chips.h"
#include "base/json_writer.h"
#include "game/core/player_manager.h"
#include "game/core/session.h"
#include "game/web/constants.h"
#include "game/web/user_document.h"
#include "game/web/web_player_manager.h"

namespace sanvoria {

using base::JsonDocument;
using base::JsonObject;

namespace {

/// A user whose chips are not a whole number is refused: read as 0, they would be topped up and sent back,
/// and the service would take the difference for good. Nor can a balance be below 0 or beyond what the
/// service holds, which it would refuse when sent back.
bool hasWholeBalance(base::Json user) {
    const base::Json balance = user["balance"];
    return balance.isInt64() && balance.asInt64() >= 0 && balance.asInt64() <= base::kMostChips;
}

/// The account may change only by a sign-up, in which the new account takes the guest's place.
bool readLocalPlayer(base::Json user, bool isNewAccount) {
    Session& session = Session::getInstance();
    const int oldId = session.player.player_id;
    const int id = user["id"].asInt();
    if (id == 0 || (id != oldId && !isNewAccount) || !hasWholeBalance(user)) return false;

    readUser(user, session.player);
    if (id != oldId) PlayerManager::getInstance().replacePlayer(oldId, session.player);
    session.save();
    return true;
}

bool readLocalPlayer(std::string_view json, bool isNewAccount) {
    const auto document = JsonDocument::parse(json);
    return document && readLocalPlayer(document->root(), isNewAccount);
}

}  // namespace

bool WebPlayerManager::parsePlayer(std::string_view json, Player* player) {
    const auto document = JsonDocument::parseObject(json);
    if (!document || !hasWholeBalance(document->root())) return false;
    readUser(document->root(), *player);
    return true;
}

bool WebPlayerManager::parsePlayer(std::string_view json) {
    return readLocalPlayer(json, /*isNewAccount=*/false);
}

bool WebPlayerManager::parsePlayer(base::Json user) {
    return readLocalPlayer(user, /*isNewAccount=*/false);
}

bool WebPlayerManager::parseNewAccount(std::string_view json) {
    return readLocalPlayer(json, /*isNewAccount=*/true);
}

std::vector<Player> WebPlayerManager::playersFromJson(std::string_view json) {
    return readUserList(json, readUser).value_or(std::vector<Player>());
}

std::vector<Player> WebPlayerManager::playersFromFacebookJson(std::string_view json) {
    return readUserList(json, readUserProfile).value_or(std::vector<Player>());
}

bool WebPlayerManager::bagFromJson(std::string_view json, Bag& bag) {
    const auto document = JsonDocument::parseObject(json);
    if (!document) return false;

    bag.unlocked_avatar_indices.clear();
    for (const base::Json index : (*document)["unlocked_avatar_indices"].elements())
        if (index.isInt()) bag.unlocked_avatar_indices.push_back(index.asInt());
    return true;
}

bool WebPlayerManager::parseToken(std::string_view json) {
    const auto document = JsonDocument::parse(json);
    std::string token = document ? (*document)["token"].asString() : "";
    // The token becomes part of a header line, which a line break would split in two.
    if (token.empty() || token.find_first_of("\r\n") != std::string::npos) return false;

    Session& session = Session::getInstance();
    session.token = std::move(token);
    session.save();
    return true;
}

std::string WebPlayerManager::jsonFromPlayer(const Player* player) {
    return JsonObject()
        .add("password", player->password)
        .add("name", player->name)
        .add("occupation", player->occupation)
        .add("avatar_index", player->avatar_index)
        .add("balance", player->balance)
        .add("picture_url", player->picture_url)
        .add("avatar_mode", player->avatar_mode)
        .add("key", Constants::API_KEY)
        .text();
}

std::string WebPlayerManager::toJson(const std::string& email, const std::string& password) {
    JsonObject body;
    if (!email.empty()) body.add("email", email);
    return body.add("password", password).add("key", Constants::API_KEY).text();
}

std::string WebPlayerManager::jsonFromProvider(const std::string& provider, const std::string& providerUserId,
                                               const std::string& accessToken, const std::string& password) {
    return JsonObject()
        .add("provider", provider)
        .add("provider_user_id", providerUserId)
        .add("access_token", accessToken)
        .add("password", password)
        .text();
}

std::string WebPlayerManager::jsonFromStatus(int status) {
    return JsonObject().add("status", status).text();
}

std::string WebPlayerManager::jsonFromToPlayerID(int id) {
    return JsonObject().add("to_user_id", id).text();
}

std::string WebPlayerManager::jsonFromFromPlayerID(int id) {
    return JsonObject().add("from_user_id", id).text();
}

std::string WebPlayerManager::jsonFromGameID(int id) {
    return JsonObject().add("game_id", id).text();
}

std::string WebPlayerManager::jsonFromAmount(std::int64_t amount) {
    return JsonObject().add("amount", amount).text();
}

std::string WebPlayerManager::jsonFromBag(const Bag& bag) {
    return JsonObject().add("unlocked_avatar_indices", bag.unlocked_avatar_indices).text();
}

}  // namespace sanvoria
