#include "service/leaderboards/leaderboards.h"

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
    });
}

std::vector<Entry> Leaderboards::best(Board board, int city, int days) {
    return database_.all(
        "SELECT signature, name, avatar_index, avatar_mode, picture_url, score, published_at FROM scores "
        "WHERE board = ? AND city = ? AND published_at > ? ORDER BY score DESC, id DESC LIMIT ?",
        {static_cast<int>(board), city, daysAgo(days), kPlaces}, readEntry);
}

void Leaderboards::remove(Board board, const std::string& signature) {
    database_.run("DELETE FROM scores WHERE board = ? AND signature = ?",
                  {static_cast<int>(board), signature});
}

}  // namespace service
