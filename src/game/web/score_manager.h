#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/instance.h"
#include "game/core/score.h"

namespace sanvoria {

/// The best entries of one board in one city, each list best first.
struct Leaderboard {
    bool operator==(const Leaderboard&) const = default;

    std::vector<Score> last24Hours;
    std::vector<Score> last7Days;
    std::vector<Score> last30Days;
};

/// The client of the leaderboard service, which also redeems coupons. Each operation queues one request; its
/// event follows with `kSucceeded` or `kFailed`, and a failure changes nothing. The service calls a board a
/// "game" and a city a "table scheme".
class ScoreManager {
public:
    static constexpr std::string_view ON_SCORES_UPDATED = "ON_SCORES_UPDATED";
    static constexpr std::string_view ON_SCORE_PUBLISHED = "ON_SCORE_PUBLISHED";
    static constexpr std::string_view ON_SCORE_DELETED = "ON_SCORE_DELETED";
    static constexpr std::string_view ON_COUPON_REDEEMED = "ON_COUPON_REDEEMED";

    static constexpr int kGameScoreBoard = 2;  ///< Chips won in one game.
    static constexpr int kBalanceBoard = 9;

    static ScoreManager& getInstance() { return base::instance<ScoreManager>(); }

    void refresh(int board, int city, const std::string& playerSignature);
    /// Publishes the amount that the entry was built with.
    void publishScore(int board, int city, const Score& score, const std::string& playerSignature,
                      bool overwrite);
    void deleteScores(int board, const std::string& playerSignature);
    /// Sets `couponAmount`; crediting it is up to the caller.
    void redeemCoupon(const std::string& code);

    /// Where the amount would stand in the last 24 hours, 7 days and 30 days, from 1 on. 0 means that it does
    /// not make the list, or that the lists are a day old.
    std::vector<int> computeUserRank(int board, std::int64_t amount) const;

    /// Replaces the board's lists, unless the text is no JSON object holding all three of them.
    bool parseScores(int board, std::string_view json);
    /// The chips of a coupon answer; nothing unless the text is a JSON object whose "amount" is a whole
    /// number of at least 0.
    static std::optional<std::int64_t> amountFromJson(std::string_view json);

    static std::string jsonFromGameID(int board, int city, const std::string& playerSignature);
    static std::string toJson(int board, int city, const Score& score, const std::string& playerSignature,
                              bool overwrite);
    static std::string jsonFromPlayerSignature(int board, const std::string& playerSignature);
    static std::string jsonFromCode(const std::string& code);

    Leaderboard gameScores;
    Leaderboard balances;
    std::int64_t couponAmount = 0;  ///< Of the last coupon that the service accepted.
    double lastRefreshTime = 0;
};

}  // namespace sanvoria
