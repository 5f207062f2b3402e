#include "service/leaderboards/leaderboards.h"

#include <queue>
#include <unordered_set>

#include "service/whole_seconds.h"

namespace service {
namespace {

constexpr int kPlaces = 20;
constexpr std::int64_t kSecondsPerDay = 24L * 60 * 60;

std::int64_t daysAgo(int days) {
    return nowInWholeSeconds() - days * kSecondsPerDay;
}

Entry readEntry(Row& row) {
    return {.signature = row.text(),
            .portrait = {row.text(), row.int32(), row.int32(), row.text()},
            .score = row.int64(),
            .publishedAt = row.int64()};
}

}  // namespace

Leaderboards::Leaderboards(Database& database) : database_(database) {
    const auto boards = database_.all("SELECT DISTINCT board, city FROM scores", {}, [](Row& row) {
        return std::pair{row.int32(), row.int32()};
    });
    for (const auto& [board, city] : boards)
        database_.transaction([this, board = board, city = city] { prune(board, city); });
}

void Leaderboards::publish(Board board, int city, const Entry& entry, bool overwrite) {
    const int boardId = static_cast<int>(board);
    const Portrait& portrait = entry.portrait;
    database_.transaction([&] {
        database_.run(
            "DELETE FROM scores WHERE board = ? AND city = ? AND (published_at <= ? OR (? AND signature = "
            "?))",
            {boardId, city, daysAgo(kLongestPeriodDays), overwrite, entry.signature});
        database_.run(
            "INSERT INTO scores (board, city, signature, name, avatar_index, avatar_mode, picture_url, "
            "score, "
            "published_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {boardId, city, entry.signature, portrait.name, portrait.avatarIndex, portrait.avatarMode,
             portrait.pictureUrl, entry.score, entry.publishedAt});
        prune(boardId, city);
    });
}

std::vector<Entry> Leaderboards::best(Board board, int city, int days) {
    return database_.all(
        "SELECT signature, name, avatar_index, avatar_mode, picture_url, score, published_at FROM scores "
        "WHERE board = ? AND city = ? AND published_at > ? ORDER BY score DESC, id DESC LIMIT ?",
        {static_cast<int>(board), city, daysAgo(days), kPlaces}, readEntry);
}

void Leaderboards::prune(int board, int city) {
    struct Published {
        std::int64_t id;
        std::string signature;
        Chips score;
    };
    const std::vector<Published> newestFirst =
        database_.all("SELECT id, signature, score FROM scores WHERE board = ? AND city = ? ORDER BY id DESC",
                      {board, city}, [](Row& row) {
                          return Published{row.int64(), row.text(), row.int64()};
                      });

    std::priority_queue<Chips, std::vector<Chips>, std::greater<>> bestLater;  // The least on top.
    std::unordered_set<std::string> signatures;
    for (const auto& [id, signature, score] : newestFirst) {
        const bool isLatestOfItsSignature = signatures.insert(signature).second;
        if (std::ssize(bestLater) == kPlaces && bestLater.top() >= score) {
            if (!isLatestOfItsSignature) database_.run("DELETE FROM scores WHERE id = ?", {id});
            continue;
        }
        bestLater.push(score);
        if (std::ssize(bestLater) > kPlaces) bestLater.pop();
    }
}

void Leaderboards::remove(Board board, const std::string& signature) {
    database_.run("DELETE FROM scores WHERE board = ? AND signature = ?",
                  {static_cast<int>(board), signature});
}

}  // namespace service
