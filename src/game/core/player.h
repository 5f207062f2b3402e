#pragma once

#include <cstdint>
#include <string>

namespace sanvoria {

/// One person the game knows: the user, a robot, a friend or an opponent. Members are named after their JSON
/// keys; times are seconds since the epoch.
struct Player {
    enum class AvatarMode : std::int32_t {
        SYSTEM_AVATAR = 0,    ///< The built-in picture numbered `avatar_index`.
        FACEBOOK_AVATAR = 1,  ///< The picture at `picture_url`.
    };

    /// The avatars numbered below this are everyone's; the others are unlocked with chips.
    static constexpr int kFreeAvatars = 15;

    /// The user's id until the game service has given one.
    static constexpr int kGuestId = 101;
    /// The guest's name, and its key in the language tables: he is named in his language once he has chosen
    /// it.
    static constexpr const char* kDefaultName = "Player";

    static constexpr int kDefaultMinBet = 50;
    static constexpr int kDefaultMaxBet = 1'000'000;

    /// Values of `status`; any other means online.
    static constexpr int kOffline = 0;
    static constexpr int kPlaying = 2;

    Player() = default;
    Player(std::string name, std::string occupation, int playerId, int avatarIndex, std::int64_t balance,
           bool canTranslate = false, std::string pictureUrl = {}, int minBet = kDefaultMinBet,
           int maxBet = kDefaultMaxBet, std::string password = {}, std::string email = {},
           AvatarMode avatarMode = AvatarMode::SYSTEM_AVATAR);

    /// Names the player's leaderboard entries and downloaded picture: "7_99" for id 7 and Facebook id 99.
    std::string getSignature() const;

    /// Orders players from the poorest to the richest.
    static bool before(const Player& a, const Player& b) { return a.balance < b.balance; }

    bool operator==(const Player&) const = default;

    std::string name;
    std::string occupation;
    int player_id = 0;  ///< 0 means no player.
    int avatar_index = 0;
    std::int64_t balance = 0;
    bool can_translate = false;  ///< `name` and `occupation` are keys of the language tables.
    std::string picture_url;
    int min_bet = kDefaultMinBet;  ///< Only robots keep to a range of bets.
    int max_bet = kDefaultMaxBet;
    std::string password;  ///< In clear here, encrypted when stored.
    std::string email;
    std::string facebook_id;
    std::string apple_id;
    std::int64_t created_at = 0;
    AvatarMode avatar_mode = AvatarMode::SYSTEM_AVATAR;
    std::int64_t health_checked_at = 0;
    int chinese_poker_game_id = 0;  ///< The table the player is at.
    int status = kOffline;
};

}  // namespace sanvoria
