#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "service/accounts/user.h"
#include "service/storage/database.h"

namespace service {

/// Numbered as the requests name them.
enum class Board { GameScore = 2, Balance = 9 };
inline constexpr Board kBoards[] = {Board::GameScore, Board::Balance};

struct Entry {
    std::string signature;
    Portrait portrait;
    Chips score = 0;
    std::int64_t publishedAt = 0;
};

/// The published scores of every board and city. Only what a board can still show is kept: an entry that
/// twenty later ones, each at least as good, will outlast can never be shown again, and goes, unless it is
/// the latest of its signature there. Each entry belongs to the shortest period whose list still holds it,
/// and moves on as it ages; each period keeps at most its best `kKeptPerPeriod`, so that a flood of scores
/// costs every later post and read the same.
class Leaderboards {
public:
    /// The periods of a board's lists, shortest first.
    static constexpr int kPeriodDays[] = {1, 7, 30};
    static constexpr int kLongestPeriodDays = kPeriodDays[std::size(kPeriodDays) - 1];
    /// Far more than twenty places need while scores come at the pace of games: the best of each period can
    /// still rise to a list as the entries above it age out or are replaced.
    static constexpr int kKeptPerPeriod = 200;

    /// Sorts and sheds whatever earlier versions kept beyond that.
    explicit Leaderboards(Database& database);

    /// With `overwrite` the entry takes the place of that signature's earlier ones.
    void publish(Board board, int city, const Entry& entry, bool overwrite);
    /// The best 20 of the last days, one of `kPeriodDays`. Of equal scores the later one leads, as the client
    /// expects.
    std::vector<Entry> best(Board board, int city, int days);
    /// In every city.
    void remove(Board board, const std::string& signature);

private:
    void sortEarlierEntries();
    /// Moves each entry to the period that still holds it, and lets go of those that none holds.
    void age();
    /// Lets go of what lies beyond each period's share, and of what can never be shown again.
    void shed(int board, int city);

    Database& database_;
};

}  // namespace service
