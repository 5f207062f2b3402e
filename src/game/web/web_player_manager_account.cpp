/*
 * Sends the account requests of `WebPlayerManager` and takes in their answers. Most answers that
 * carry the user pass through `localPlayerReader`, which remembers who was asking and drops the
 * answer if the session's player has changed meanwhile. The result of the reader decides between
 * success and failure, except for `updatePlayerInfo`.
 */
#include "base/clock.h"
#include "base/format.h"
#include "game/core/player_manager.h"
#include "game/core/session.h"
#include "game/core/web_request.h"
#include "game/web/web_player_manager.h"

namespace sanvoria {
namespace {

constexpr std::int64_t kHealthCheckInterval = 300;
// The HTTP status "Conflict".
constexpr int kStatusConflict = 409;

/// Reads the answer into the session's player, unless that is another account by then: an answer that came
/// after an account reset would bring the deleted account back, with which nobody can log in.
auto localPlayerReader(bool (*parse)(std::string_view) = WebPlayerManager::parsePlayer) {
    // The id is captured when the request is built and compared when the answer arrives. Asked as
    // player 12 and answered when the session holds 15, the body is not even parsed and the reader
    // returns false.
    return [askerID = Session::getInstance().player.player_id, parse](const std::string& body) {
        return Session::getInstance().player.player_id == askerID && parse(body);
    };
}

}  // namespace

void WebPlayerManager::signUp(const Player* player) {
    WebRequest::toGameService("sign-up", jsonFromPlayer(player))
        .sendAndAnnounce(ON_SIGNED_UP, localPlayerReader(parseNewAccount));
}

void WebPlayerManager::logIn(const std::string& email, const std::string& password) {
    // Only the token is taken from the answer, so the session's player needs no guard here.
    WebRequest::toGameService("log-in", toJson(email, password)).sendAndAnnounce(ON_LOGGED_IN, parseToken);
}

void WebPlayerManager::getPlayerInfo() {
    WebRequest::toGameService(base::format("users/%d", Session::getInstance().player.player_id))
        .sendAndAnnounce(ON_PLAYER_INFO_RECEIVED, localPlayerReader());
}

void WebPlayerManager::updatePlayerInfo(const Player* player) {
    // The update has been made whatever the answer holds; where it holds the user, his balance is the
    // service's, which chips at stake may keep higher than the wish.
    WebRequest::toGameService("users", jsonFromPlayer(player))
        .sendAndAnnounce(ON_PLAYER_INFO_UPDATED, [read = localPlayerReader()](const std::string& body) {
            read(body);
            return true;
        });
}

void WebPlayerManager::destroyPlayer() {
    WebRequest::toGameService("users/delete").sendAndAnnounce(ON_PLAYER_DESTROYED);
}

void WebPlayerManager::addChips(std::int64_t amount) {
    WebRequest::toGameService("users/add-chips", jsonFromAmount(amount))
        .sendAndAnnounce(ON_CHIPS_ADDED, localPlayerReader());
}

void WebPlayerManager::getRobot() {
    // The robot is a player apart from the session's, so a change of account does not matter.
    WebRequest::toGameService("users/robot").sendAndAnnounce(ON_ROBOT_RECEIVED, [](const std::string& body) {
        return parsePlayer(body, &PlayerManager::getInstance().robot);
    });
}

void WebPlayerManager::associateSocialAccount(const std::string& provider, const std::string& providerUserId,
                                              const std::string& accessToken, const std::string& password) {
    WebRequest::toGameService("social-account",
                              jsonFromProvider(provider, providerUserId, accessToken, password))
        .send([read = localPlayerReader()](const WebAnswer& answer) {
            // Only a 409 tells the caller that the social account is another user's.
            const int failure = answer.status == kStatusConflict ? kAccountConflict : kFailed;
            // The body is read only if the request went well. A good answer that the reader
            // refuses ends as `kFailed`, since its status is not 409.
            postResult(ON_SOCIAL_ACCOUNT_ASSOCIATED, answer.ok && read(answer.body) ? kSucceeded : failure);
        });
}

void WebPlayerManager::updateSocialAccountToken(const std::string& provider,
                                                const std::string& providerUserId,
                                                const std::string& accessToken) {
    WebRequest::toGameService("update-social-account-token",
                              jsonFromProvider(provider, providerUserId, accessToken, ""))
        .sendAndAnnounce(ON_SOCIAL_ACCOUNT_TOKEN_UPDATED);
}

void WebPlayerManager::sendHealthCheckIfNeeded(int gameId) {
    const auto now = static_cast<std::int64_t>(base::now());
    // After exactly 300 seconds nothing is sent yet, after 301 it is. The time starts at 0, so the
    // first call goes out.
    if (now - lastHealthCheckTime <= kHealthCheckInterval) return;
    // Noted before the answer is known, so a failed check also waits out the interval. A direct
    // call of `updateStatus` does not touch this time.
    lastHealthCheckTime = now;
    updateStatus(gameId);
}

void WebPlayerManager::updateStatus(int gameId) {
    WebRequest::toGameService("statuses", jsonFromGameID(gameId)).send();
}

}  // namespace sanvoria
