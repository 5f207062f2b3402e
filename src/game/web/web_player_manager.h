#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/instance.h"
#include "base/json.h"
#include "game/core/bag.h"
#include "game/core/player.h"

namespace sanvoria {

/// The client of the game service's accounts, friends and bags. Each operation sends one request and returns;
/// its event follows with `kSucceeded` or `kFailed`. A failure changes nothing, and repeating is up to the
/// caller.
class WebPlayerManager {
public:
    static constexpr std::string_view ON_SIGNED_UP = "ON_SIGNED_UP";
    static constexpr std::string_view ON_LOGGED_IN = "ON_LOGGED_IN";
    static constexpr std::string_view ON_PLAYER_INFO_RECEIVED = "ON_PLAYER_INFO_RECEIVED";
    static constexpr std::string_view ON_PLAYER_INFO_UPDATED = "ON_PLAYER_INFO_UPDATED";
    static constexpr std::string_view ON_PLAYER_DESTROYED = "ON_PLAYER_DESTROYED";
    static constexpr std::string_view ON_CHIPS_ADDED = "ON_CHIPS_ADDED";
    static constexpr std::string_view ON_ROBOT_RECEIVED = "ON_ROBOT_RECEIVED";
    static constexpr std::string_view ON_SOCIAL_ACCOUNT_ASSOCIATED = "ON_SOCIAL_ACCOUNT_ASSOCIATED";
    static constexpr std::string_view ON_SOCIAL_ACCOUNT_TOKEN_UPDATED = "ON_SOCIAL_ACCOUNT_TOKEN_UPDATED";

    static constexpr std::string_view ON_FRIENDS_RECEIVED = "ON_FRIENDS_RECEIVED";
    static constexpr std::string_view ON_REQUESTS_RECEIVED = "ON_REQUESTS_RECEIVED";
    static constexpr std::string_view ON_FRIENDS_LEADERBOARD_RECEIVED = "ON_FRIENDS_LEADERBOARD_RECEIVED";
    static constexpr std::string_view ON_INVITATIONS_RECEIVED = "ON_INVITATIONS_RECEIVED";
    static constexpr std::string_view ON_REQUEST_SENT = "ON_REQUEST_SENT";
    static constexpr std::string_view ON_REQUEST_ACCEPTED = "ON_REQUEST_ACCEPTED";
    static constexpr std::string_view ON_REQUEST_REJECTED = "ON_REQUEST_REJECTED";
    static constexpr std::string_view ON_FACEBOOK_FRIENDS_ADDED = "ON_FACEBOOK_FRIENDS_ADDED";
    static constexpr std::string_view ON_BAG_RECEIVED = "ON_BAG_RECEIVED";
    static constexpr std::string_view ON_BAG_UPDATED = "ON_BAG_UPDATED";

    /// The third result of `ON_SOCIAL_ACCOUNT_ASSOCIATED`: the social account belongs to another user.
    static constexpr int kAccountConflict = 2;

    static WebPlayerManager& getInstance() { return base::instance<WebPlayerManager>(); }

    // The account. An answer that holds the user is read into the session's player and saved.

    void signUp(const Player* player);
    /// The answer's token goes with every later request.
    void logIn(const std::string& email, const std::string& password);
    void getPlayerInfo();
    void updatePlayerInfo(const Player* player);
    void destroyPlayer();
    void addChips(std::int64_t amount);
    /// Fills `PlayerManager::robot`.
    void getRobot();
    /// `provider` is "facebook" or "apple".
    void associateSocialAccount(const std::string& provider, const std::string& providerUserId,
                                const std::string& accessToken, const std::string& password);
    void updateSocialAccountToken(const std::string& provider, const std::string& providerUserId,
                                  const std::string& accessToken);
    /// `updateStatus`, unless it went out in the last five minutes.
    void sendHealthCheckIfNeeded(int gameId);
    /// Tells the service that the user is present, and at which table (0 for none). No event follows.
    void updateStatus(int gameId);

    // Friends and the bag. What is read replaces its counterpart in `PlayerManager`.

    void getFriends();
    void getRequests();
    void getFriendsLeaderboard();
    void getInvitations();
    void sendRequest(int toUserId);
    /// The events of these two carry the id as their second word. Neither touches `PlayerManager::requests`.
    void acceptRequest(int fromUserId);
    void rejectRequest(int fromUserId);
    void addFacebookFriends();
    void getBag();
    void updateBag(const Bag& bag);

    // Answers. A parser that returns false has changed nothing.

    /// Refuses a user whose balance is not a whole number.
    static bool parsePlayer(std::string_view json, Player* player);
    /// Reads the session's player and saves it. Refuses a user without an id or of another id, who would take
    /// the place of the stored account and its only password, and a balance that is not a whole number.
    static bool parsePlayer(std::string_view json);
    static bool parsePlayer(base::Json user);
    /// As `parsePlayer`, for the answer to a sign-up: the new account takes the place of the guest.
    static bool parseNewAccount(std::string_view json);
    /// Empty unless the text is an array.
    static std::vector<Player> playersFromJson(std::string_view json);
    static std::vector<Player> playersFromFacebookJson(std::string_view json);
    static bool bagFromJson(std::string_view json, Bag& bag);
    static bool parseToken(std::string_view json);

    // Request bodies.

    static std::string jsonFromPlayer(const Player* player);
    static std::string toJson(const std::string& email, const std::string& password);
    static std::string jsonFromProvider(const std::string& provider, const std::string& providerUserId,
                                        const std::string& accessToken, const std::string& password);
    static std::string jsonFromStatus(int status);
    static std::string jsonFromToPlayerID(int id);
    static std::string jsonFromFromPlayerID(int id);
    static std::string jsonFromGameID(int id);
    static std::string jsonFromAmount(std::int64_t amount);
    static std::string jsonFromBag(const Bag& bag);

    std::int64_t lastHealthCheckTime = 0;  ///< Seconds since the epoch.
};

}  // namespace sanvoria
