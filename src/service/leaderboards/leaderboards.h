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

/// The published scores of every board and city.
class Leaderboards {
public:
    static constexpr int kLongestPeriodDays = 30;

    explicit Leaderboards(Database& database) : database_(database) {}

    /// With `overwrite` the entry takes the place of that signature's earlier ones.
    void publish(Board board, int city, const Entry& entry, bool overwrite);
    /// The best 20 of the last days. Of equal scores the later one leads, as the client expects.
    std::vector<Entry> best(Board board, int city, int days);
    /// In every city.
    void remove(Board board, const std::string& signature);

private:
    Database& database_;
};

}  // namespace service
