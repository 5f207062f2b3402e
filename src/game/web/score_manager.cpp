/*
 * Talks to the leaderboard service and keeps the last lists it sent, from which ranks are worked
 * out without another request. `refresh` fills the lists through `parseScores`, and
 * `computeUserRank` reads them; one refresh time stands for both boards. Publishing, deleting and
 * redeeming send a body built by the JSON helpers at the end and leave the lists alone, so a new
 * score shows up in them only after another `refresh`.
 */
#include "game/web/score_manager.h"

#include <algorithm>
#include <cstdio>

#include "base/build_settings.h"
#include "base/clock.h"
#include "base/diagnostics.h"
#include "base/json.h"
#include "base/json_writer.h"
#include "game/core/utils.h"
#include "game/core/web_request.h"

namespace sanvoria {
namespace {

constexpr int kRefreshTimeout = 5;
// In seconds, as `base::now()` counts.
constexpr double kListsLifetime = 24 * 60 * 60;
// A list this long may have been cut off by the service, so missing it means having no known rank.
constexpr std::size_t kFullList = 20;
// In the order of the fields of `Leaderboard`, which `parseScores` fills by position.
constexpr const char* kPeriods[] = {"last_24_hours", "last_7_days", "last_30_days"};

// Keeps the order of the answer. `rankIn` relies on it being best first, as nothing here sorts.
std::vector<Score> scoresFrom(base::Json entries) {
    std::vector<Score> scores;
    for (const base::Json entry : entries.elements()) {
        Score& score = scores.emplace_back(
            entry["name"].asString(), entry["score"].asInt64(),
            Utils::parseGmtTime(entry["published_at"].asString()), entry["avatar_index"].asInt(),
            static_cast<Player::AvatarMode>(entry["avatar_mode"].asInt()), entry["picture_url"].asString());
        score.player_signature = entry["player_signature"].asString();
    }
    return scores;
}

/// An amount goes ahead of the entries that it equals.
int rankIn(const std::vector<Score>& list, std::int64_t amount) {
    // In a list of 500, 300, 300, 100, an amount of 300 stops at the second entry and gets rank 2.
    const auto passed =
        std::ranges::find_if(list, [amount](const Score& entry) { return entry.score <= amount; });
    // An amount below all 20 entries gets 0. Below all of a list of 12 it gets 13, and in an empty
    // list 1.
    if (passed == list.end() && list.size() >= kFullList) return 0;
    return 1 + static_cast<int>(passed - list.begin());
}

std::vector<int> ranksOn(const Leaderboard& board, std::int64_t amount) {
    return {rankIn(board.last24Hours, amount), rankIn(board.last7Days, amount),
            rankIn(board.last30Days, amount)};
}

}  // namespace

void ScoreManager::refresh(int board, int city, const std::string& playerSignature) {
    WebRequest::toLeaderboardService("leaderboard", jsonFromGameID(board, city, playerSignature))
        .withTimeouts(kRefreshTimeout, kRefreshTimeout)
        .send([this, board](const WebAnswer& answer) {
            // The board is captured because it decides which lists the answer replaces.
            if (base::Diagnostics::enabled()) std::printf("response(A)response(B) %s", answer.body.c_str());
            const bool refreshed = answer.ok && parseScores(board, answer.body);
            // A failure leaves the time alone, so the old lists go on ageing towards their limit.
            if (refreshed) lastRefreshTime = base::now();
            // Posted last, so that listeners already find the new lists.
            postResult(ON_SCORES_UPDATED, refreshed ? kSucceeded : kFailed);
        });
}

void ScoreManager::publishScore(int board, int city, const Score& score, const std::string& playerSignature,
                                bool overwrite) {
    WebRequest::toLeaderboardService("score", toJson(board, city, score, playerSignature, overwrite))
        .sendAndAnnounce(ON_SCORE_PUBLISHED);
}

void ScoreManager::deleteScores(int board, const std::string& playerSignature) {
    WebRequest::toLeaderboardService("deleteScores", jsonFromPlayerSignature(board, playerSignature))
        .sendAndAnnounce(ON_SCORE_DELETED);
}

void ScoreManager::redeemCoupon(const std::string& code) {
    WebRequest::toLeaderboardService("coupon", jsonFromCode(code))
        .sendAndAnnounce(ON_COUPON_REDEEMED, [this](const std::string& body) {
            const auto amount = amountFromJson(body);
            // Stored before the result is returned; an answer without a usable amount keeps the
            // previous coupon's value.
            if (amount) couponAmount = *amount;
            return amount.has_value();
        });
}

std::vector<int> ScoreManager::computeUserRank(int board, std::int64_t amount) const {
    // The time starts at 0, so this also covers the state before the first successful refresh.
    if (base::now() - lastRefreshTime >= kListsLifetime) return {0, 0, 0};
    switch (board) {
        case kGameScoreBoard: return ranksOn(gameScores, amount);
        case kBalanceBoard: return ranksOn(balances, amount);
        // Any other board counts as three empty lists, which gives rank 1 in each.
        default: return ranksOn({}, amount);
    }
}

bool ScoreManager::parseScores(int board, std::string_view json) {
    const auto document = base::JsonDocument::parseObject(json);
    if (!document) return false;

    const base::Json periods = document->root();
    // An error in a 200 answer would otherwise empty the lists, and every amount would rank first.
    for (const char* period : kPeriods) {
        if (!periods[period].isArray()) return false;
    }
    // All three lists are read before either board is touched, so a board never mixes old and new
    // periods.
    const Leaderboard lists{scoresFrom(periods[kPeriods[0]]), scoresFrom(periods[kPeriods[1]]),
                            scoresFrom(periods[kPeriods[2]])};
    // Another board number changes nothing, yet the answer still counts as parsed.
    if (board == kGameScoreBoard) gameScores = lists;
    if (board == kBalanceBoard) balances = lists;
    return true;
}

std::optional<std::int64_t> ScoreManager::amountFromJson(std::string_view json) {
    const auto document = base::JsonDocument::parseObject(json);
    // The type is checked before reading, so that a missing or textual amount is told apart from a
    // real 0.
    if (!document || !(*document)["amount"].isInt64()) return std::nullopt;
    const std::int64_t amount = (*document)["amount"].asInt64();
    // 0 passes, -5 gives nothing.
    return amount >= 0 ? std::optional(amount) : std::nullopt;
}

std::string ScoreManager::jsonFromGameID(int board, int city, const std::string& playerSignature) {
    return base::JsonObject()
        .add("game_id", board)
        .add("table_scheme_id", city)
        .add("player_signature", playerSignature)
        .text();
}

std::string ScoreManager::toJson(int board, int city, const Score& score, const std::string& playerSignature,
                                 bool overwrite) {
    // The amount comes from `encryptedScore`, not from the plain `score` field, so changing that
    // field later does not alter what is published.
    return base::JsonObject()
        .add("score", Utils::int64FromString(Utils::decrypt(score.encryptedScore)))
        .add("avatar_index", score.avatar_index)
        .add("avatar_mode", score.avatar_mode)
        .add("picture_url", score.picture_url)
        .add("name", score.name)
        .add("password", base::settings::kLeaderboardPassword)
        .add("game_id", board)
        .add("table_scheme_id", city)
        .add("player_signature", playerSignature)
        .add("overwrite", overwrite)
        .text();
}

std::string ScoreManager::jsonFromPlayerSignature(int board, const std::string& playerSignature) {
    // The code is derived from the signature followed by the secret; joined the other way round,
    // they would give a different code.
    return base::JsonObject()
        .add("game_id", board)
        .add("password", base::settings::kLeaderboardPassword)
        .add("code",
             Utils::md5ToHashString(playerSignature + std::string(base::settings::kScoreDeletionSecret)))
        .add("player_signature", playerSignature)
        .text();
}

std::string ScoreManager::jsonFromCode(const std::string& code) {
    return base::JsonObject().add("code", code).text();
}

}  // namespace sanvoria
