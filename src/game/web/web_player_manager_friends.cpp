#include <utility>

#include "game/core/player_manager.h"
#include "game/core/web_request.h"
#include "game/web/user_document.h"
#include "game/web/web_player_manager.h"

namespace sanvoria {
namespace {

/// The "status" by which the service tells its lists apart.
constexpr int kInvitationStatus = 0;
constexpr int kFriendStatus = 1;

WebRequest::BodyReader replacing(std::vector<Player> PlayerManager::*list) {
    return [list](const std::string& body) {
        auto players = readUserList(body, readUser);
        if (players) PlayerManager::getInstance().*list = std::move(*players);
        return players.has_value();
    };
}

void answerRequest(std::string_view path, int fromUserId, std::string_view event) {
    WebRequest::toGameService(path, WebPlayerManager::jsonFromFromPlayerID(fromUserId))
        .send([=](const WebAnswer& answer) {
            postResult(event, answer.ok ? kSucceeded : kFailed, fromUserId);
        });
}

}  // namespace

void WebPlayerManager::getFriends() {
    WebRequest::toGameService("friends/friends", jsonFromStatus(kFriendStatus))
        .sendAndAnnounce(ON_FRIENDS_RECEIVED, replacing(&PlayerManager::friends));
}

void WebPlayerManager::getRequests() {
    WebRequest::toGameService("friends/requests", jsonFromStatus(kFriendStatus))
        .sendAndAnnounce(ON_REQUESTS_RECEIVED, replacing(&PlayerManager::requests));
}

void WebPlayerManager::getFriendsLeaderboard() {
    WebRequest::toGameService("friends/leaderboard")
        .sendAndAnnounce(ON_FRIENDS_LEADERBOARD_RECEIVED, replacing(&PlayerManager::friendsLeaderboard));
}

void WebPlayerManager::getInvitations() {
    WebRequest::toGameService("friends", jsonFromStatus(kInvitationStatus))
        .sendAndAnnounce(ON_INVITATIONS_RECEIVED);
}

void WebPlayerManager::sendRequest(int toUserId) {
    WebRequest::toGameService("friends/request", jsonFromToPlayerID(toUserId))
        .sendAndAnnounce(ON_REQUEST_SENT);
}

void WebPlayerManager::acceptRequest(int fromUserId) {
    answerRequest("friends/accept", fromUserId, ON_REQUEST_ACCEPTED);
}

void WebPlayerManager::rejectRequest(int fromUserId) {
    answerRequest("friends/reject", fromUserId, ON_REQUEST_REJECTED);
}

void WebPlayerManager::addFacebookFriends() {
    WebRequest::toGameService("add-facebook-friends").sendAndAnnounce(ON_FACEBOOK_FRIENDS_ADDED);
}

void WebPlayerManager::getBag() {
    WebRequest::toGameService("bags/get").sendAndAnnounce(ON_BAG_RECEIVED, [](const std::string& body) {
        return bagFromJson(body, PlayerManager::getInstance().bag);
    });
}

void WebPlayerManager::updateBag(const Bag& bag) {
    WebRequest::toGameService("bags", jsonFromBag(bag)).sendAndAnnounce(ON_BAG_UPDATED);
}

}  // namespace sanvoria
