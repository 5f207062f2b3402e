#pragma once

#include <string>
#include <vector>

#include "service/accounts/user.h"
#include "service/storage/database.h"

namespace service {

/// Numbered as the requests name them.
enum class Board { GameScore = 2, Balance = 9 };

struct Entry {
    std::string signature;
    Portrait portrait;
    Chips score = 0;
    std::int64_t publishedAt = 0;
};

/// The published scores of every board and city. Only what a board can still show is kept: an entry that
/// twenty later ones, each at least as good, will outlast can never be shown again, and goes, unless it is
/// the latest of its signature there.
class Leaderboards {
public:
    static constexpr int kLongestPeriodDays = 30;

    /// Sheds what the earlier versions kept beyond that.
    explicit Leaderboards(Database& database);

    /// With `overwrite` the entry takes the place of that signature's earlier ones.
    void publish(Board board, int city, const Entry& entry, bool overwrite);
    /// The best 20 of the last days. Of equal scores the later one leads, as the client expects.
    std::vector<Entry> best(Board board, int city, int days);
    /// In every city.
    void remove(Board board, const std::string& signature);

private:
    void prune(int board, int city);

    Database& database_;
};

}  // namespace service
