/*
 * Keeps the published scores in one table, each row filed under a period of 1, 7 or 30 days by its
 * age, and builds a list by merging the best of each period that it spans. A post files its row
 * under the shortest period, ages the whole table and sheds its own board and city, all in one
 * transaction. The constructor ages and sheds every board and city, once the rows of
 * `earlier_scores` have been taken over. A higher id counts as later, both between equal scores
 * and in shedding.
 */
#include "service/leaderboards/leaderboards.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <unordered_set>

#include "rules/table_scheme.h"
#include "service/whole_seconds.h"

namespace service {
namespace {

constexpr int kPlaces = 20;
constexpr std::int64_t kSecondsPerDay = 24L * 60 * 60;

std::int64_t daysAgo(int days) {
    return nowInWholeSeconds() - days * kSecondsPerDay;
}

/// An entry with its place in the order of publication.
struct Published {
    std::int64_t id;
    Entry entry;
};

// Each call on the row takes its next column, and a braced list is evaluated from left to right,
// so the SELECT in `best` must name its columns in just this order.
Published readPublished(Row& row) {
    return {.id = row.int64(),
            .entry = {.signature = row.text(),
                      .portrait = {row.text(), row.int32(), row.int32(), row.text()},
                      .score = row.int64(),
                      .publishedAt = row.int64()}};
}

/// The order of a list: of equal scores the later one leads.
bool ranksAbove(const Published& one, const Published& other) {
    if (one.entry.score != other.entry.score) return one.entry.score > other.entry.score;
    return one.id > other.id;
}

}  // namespace

Leaderboards::Leaderboards(Database& database) : database_(database) {
    // One transaction, so that a failure midway leaves `earlier_scores` whole for the next start.
    database_.transaction([this] {
        sortEarlierEntries();
        age();
        for (const Board board : kBoards) {
            for (int city = 0; city < poker::TableScheme::kCityCount; ++city)
                shed(static_cast<int>(board), city);
        }
    });
}

void Leaderboards::publish(Board board, int city, const Entry& entry, bool overwrite) {
    const int boardId = static_cast<int>(board);
    const Portrait& portrait = entry.portrait;
    database_.transaction([&] {
        // Must come before the insert, or the new entry would be deleted with the earlier ones.
        if (overwrite) {
            database_.run("DELETE FROM scores WHERE board = ? AND signature = ? AND city = ?",
                          {boardId, entry.signature, city});
        }
        database_.run(
            "INSERT INTO scores (board, city, signature, name, avatar_index, avatar_mode, picture_url, "
            "score, published_at, period_days) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {boardId, city, entry.signature, portrait.name, portrait.avatarIndex, portrait.avatarMode,
             portrait.pictureUrl, entry.score, entry.publishedAt, kPeriodDays[0]});
        // Ages the rows of every city, while only this one is shed; elsewhere a period may exceed
        // its share until the next post there.
        age();
        shed(boardId, city);
    });
}

std::vector<Entry> Leaderboards::best(Board board, int city, int days) {
    // The best of each period that the list spans, of which those that have aged since the last post are left
    // out.
    std::vector<Published> candidates;
    for (const int period : kPeriodDays) {
        if (period > days) break;
        // The cut-off is that of `days`, not of `period`: an entry two days old but still filed
        // under 1 counts in a list of 7 days, and not in a list of 1. Twenty from each period are
        // enough, since an entry beyond them has twenty above it already.
        const std::vector<Published> best = database_.all(
            "SELECT id, signature, name, avatar_index, avatar_mode, picture_url, score, published_at FROM "
            "scores INDEXED BY scores_by_place WHERE board = ? AND city = ? AND period_days = ? AND "
            "published_at > ? ORDER BY score DESC, id DESC LIMIT ?",
            {static_cast<int>(board), city, period, daysAgo(days), kPlaces}, readPublished);
        candidates.insert(candidates.end(), best.begin(), best.end());
    }
    std::ranges::sort(candidates, ranksAbove);
    candidates.resize(std::min<std::size_t>(candidates.size(), kPlaces));
    std::vector<Entry> entries;
    for (Published& candidate : candidates) entries.push_back(std::move(candidate.entry));
    return entries;
}

void Leaderboards::remove(Board board, const std::string& signature) {
    database_.run("DELETE FROM scores WHERE board = ? AND signature = ?",
                  {static_cast<int>(board), signature});
}

/// Earlier versions kept every signature's latest entry, and knew no periods.
void Leaderboards::sortEarlierEntries() {
    // An empty table ends the work here, as it does at each start after the DELETE below.
    if (!database_.first("SELECT 1 FROM earlier_scores LIMIT 1", {}, &Row::int64)) return;
    for (const Board board : kBoards) {
        for (int city = 0; city < poker::TableScheme::kCityCount; ++city) {
            std::int64_t newest = std::numeric_limits<std::int64_t>::max();
            for (const int period : kPeriodDays) {
                // Each pass takes the ages between the previous cut-off and its own: up to 1 day,
                // then 1 to 7, then 7 to 30. The ids are carried over, so equal scores keep their
                // order. Older rows are not copied, and go with the DELETE.
                database_.run(
                    "INSERT INTO scores (id, board, city, signature, name, score, avatar_index, avatar_mode, "
                    "picture_url, published_at, period_days) SELECT id, board, city, signature, name, score, "
                    "avatar_index, avatar_mode, picture_url, published_at, ? FROM earlier_scores WHERE "
                    "board = ? AND city = ? AND published_at > ? AND published_at <= ? ORDER BY score DESC, "
                    "id DESC LIMIT ?",
                    {period, static_cast<int>(board), city, daysAgo(period), newest, kKeptPerPeriod});
                newest = daysAgo(period);
            }
        }
    }
    // The scores are public, and zeroing the pages of a flood would write it all once more.
    const auto zeroesWhatIsDeleted = database_.first("PRAGMA secure_delete", {}, &Row::int64);
    database_.run("PRAGMA secure_delete = FAST");
    database_.run("DELETE FROM earlier_scores");
    // The setting outlasts the statement, so it is put back. FAST itself reads as 2 and needs
    // neither line.
    if (zeroesWhatIsDeleted == 1) database_.run("PRAGMA secure_delete = ON");
    if (zeroesWhatIsDeleted == 0) database_.run("PRAGMA secure_delete = OFF");
}

void Leaderboards::age() {
    // Shortest first, so that one pass carries an entry as far as its age demands: at 10 days old
    // and still filed under 1, it moves to 7 and then to 30.
    for (std::size_t period = 0; period + 1 < std::size(kPeriodDays); ++period) {
        database_.run("UPDATE scores SET period_days = ? WHERE period_days = ? AND published_at <= ?",
                      {kPeriodDays[period + 1], kPeriodDays[period], daysAgo(kPeriodDays[period])});
    }
    // After the loop, so that an entry of 40 days still filed under 1 has reached 30 by now and
    // goes too.
    database_.run("DELETE FROM scores WHERE period_days = ? AND published_at <= ?",
                  {kLongestPeriodDays, daysAgo(kLongestPeriodDays)});
}

void Leaderboards::shed(int board, int city) {
    for (const int period : kPeriodDays) {
        // SQLite takes an OFFSET only after a LIMIT, and -1 stands for none: of 203 rows the best
        // 200 are passed over and 3 deleted. A signature's latest entry is not spared here, only
        // below.
        database_.run(
            "DELETE FROM scores WHERE id IN (SELECT id FROM scores WHERE board = ? AND city = ? AND "
            "period_days = ? ORDER BY score DESC, id DESC LIMIT -1 OFFSET ?)",
            {board, city, period, kKeptPerPeriod});
    }

    struct Kept {
        std::int64_t id;
        std::string signature;
        Chips score;
    };
    const std::vector<Kept> newestFirst =
        database_.all("SELECT id, signature, score FROM scores WHERE board = ? AND city = ? ORDER BY id DESC",
                      {board, city}, [](Row& row) {
                          return Kept{row.int64(), row.text(), row.int64()};
                      });
    // Holds up to twenty of the best scores among the entries walked so far, which are all later
    // than the one at hand. Once it is full and its least is no lower than the entry's score,
    // twenty later entries are at least as good.
    std::priority_queue<Chips, std::vector<Chips>, std::greater<>> bestLater;  // The least on top.
    std::unordered_set<std::string> signatures;
    for (const Kept& kept : newestFirst) {
        // Newest first, so a signature's first appearance is its latest entry.
        const bool isLatestOfItsSignature = signatures.insert(kept.signature).second;
        if (std::ssize(bestLater) == kPlaces && bestLater.top() >= kept.score) {
            if (!isLatestOfItsSignature) database_.run("DELETE FROM scores WHERE id = ?", {kept.id});
            // Even a spared entry is not pushed, since its score could not raise the least of the
            // twenty.
            continue;
        }
        bestLater.push(kept.score);
        if (std::ssize(bestLater) > kPlaces) bestLater.pop();
    }
}

}  // namespace service
