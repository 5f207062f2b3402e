/*
 * Compares the leaderboards with a plain model that forgets nothing. post gives an entry to both
 * the real boards and EveryPost; best and kept then read the boards and the database, and must
 * match what the model works out from all posts. Further tests fill the boards beyond their cap,
 * sort in the rows of an earlier table at start, and check the warning about short coupon codes.
 */
#include "service/leaderboards/leaderboards.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "base/clock.h"
#include "base/files.h"
#include "base/temporary_folder.h"
#include "service/leaderboards/coupons.h"
#include "service/storage/schema.h"

namespace service {
namespace {

using Shown = std::tuple<std::string, Chips, std::int64_t>;  // Signature, score, time of publication.

constexpr std::int64_t kHour = 60 * 60;
constexpr std::int64_t kDay = 24 * kHour;
constexpr int kPlaces = 20;

std::int64_t now() {
    return static_cast<std::int64_t>(base::now());
}

/// Every post of one board and city, and what a board that never let go of any would show.
class EveryPost {
public:
    void add(const std::string& signature, Chips score) { posts_.emplace_back(signature, score, now()); }

    // An entry exactly as old as the period has already left it. Higher scores come first, and of
    // equal ones the later post.
    std::vector<Shown> best(int days) const {
        std::vector<std::size_t> shown;
        for (std::size_t post = 0; post < posts_.size(); ++post)
            if (std::get<2>(posts_[post]) > now() - days * kDay) shown.push_back(post);
        std::ranges::stable_sort(shown, [&](std::size_t one, std::size_t other) {
            return std::get<1>(posts_[one]) != std::get<1>(posts_[other])
                       ? std::get<1>(posts_[one]) > std::get<1>(posts_[other])
                       : one > other;
        });
        shown.resize(std::min<std::size_t>(shown.size(), kPlaces));
        std::vector<Shown> entries;
        for (const std::size_t post : shown) entries.push_back(posts_[post]);
        return entries;
    }

    /// Oldest first: those of the longest period that fewer than twenty later ones at least as good outlast,
    /// and each signature's latest.
    std::vector<Shown> stillShowable() const {
        std::vector<Shown> kept;
        for (std::size_t post = 0; post < posts_.size(); ++post) {
            const auto& [signature, score, publishedAt] = posts_[post];
            if (publishedAt <= now() - Leaderboards::kLongestPeriodDays * kDay) continue;
            int outlasting = 0;
            bool isLatest = true;
            for (std::size_t later = post + 1; later < posts_.size(); ++later) {
                // A later post leaves every period no sooner than this one and wins a tie. So once
                // twenty of them are as good, this one can never again reach a list of twenty
                // places.
                outlasting += std::get<1>(posts_[later]) >= score;
                isLatest = isLatest && std::get<0>(posts_[later]) != signature;
            }
            if (outlasting < kPlaces || isLatest) kept.push_back(posts_[post]);
        }
        return kept;
    }

private:
    std::vector<Shown> posts_;
};

class LeaderboardsTest : public testing::Test {
protected:
    void post(int city, const std::string& signature, Chips score) {
        boards.publish(
            Board::GameScore, city,
            {.signature = signature, .portrait = {"Ann", 0, 0, ""}, .score = score, .publishedAt = now()},
            false);
        everyPost[city].add(signature, score);
    }

    std::vector<Shown> best(int city, int days) {
        std::vector<Shown> shown;
        for (const Entry& entry : boards.best(Board::GameScore, city, days))
            shown.emplace_back(entry.signature, entry.score, entry.publishedAt);
        return shown;
    }

    std::vector<Shown> kept(int city) {
        // Ordered by id, so oldest first, which is the order of stillShowable.
        return database.all("SELECT signature, score, published_at FROM scores WHERE city = ? ORDER BY id",
                            {city}, [](Row& row) {
                                // The braces matter: they fix the order of the calls from left to
                                // right, so each reads its own column. In parentheses the order
                                // would be open.
                                return Shown{row.text(), row.int64(), row.int64()};
                            });
    }

    base::ManualClock clock;
    base::TemporaryFolder folder;
    Database database = openDatabase(folder.path());
    Leaderboards boards{database};
    EveryPost everyPost[2];
};

TEST_F(LeaderboardsTest, KeepExactlyWhatTheListsCanStillShowAsScoresAgeThroughEveryPeriod) {
    // A fixed seed, so a failure comes back the same on each run.
    std::mt19937 draw(5);
    // Whole hours, so that entries reach the end of each period exactly; scores that often tie, and runs that
    // fall, which leave older entries ahead of newer ones.
    for (std::int64_t hours = 0; hours < 45 * 24;) {
        const std::int64_t step = 1 + draw() % 11;
        clock.advance(static_cast<double>(step * kHour));
        hours += step;
        for (int city = 0; city < 2; ++city) {
            // Compared after the clock has moved and before anything is posted, so entries must
            // drop out by age alone.
            for (const int days : Leaderboards::kPeriodDays)
                ASSERT_EQ(best(city, days), everyPost[city].best(days))
                    << "city " << city << ", days " << days;
        }
        const int city = static_cast<int>(draw() % 2);
        const bool falls = draw() % 4 == 0;
        for (int posts = static_cast<int>(draw() % 4); posts > 0; --posts) {
            // Falling scores start above the random ones, which end at 39: after 180 hours, with
            // two posts to go, 60 - 10 - 2 = 48.
            const Chips score = falls ? 60 - hours / 18 - posts : static_cast<Chips>(draw() % 40);
            // Just twelve signatures, so they repeat and the rule that keeps each one's latest
            // post comes into play.
            post(city, std::to_string(draw() % 12) + '_', score);
            // Looks at both cities after a post to one: time has passed for the other as well, so
            // its outdated rows must be gone too.
            for (int shown = 0; shown < 2; ++shown) ASSERT_EQ(kept(shown), everyPost[shown].stillShowable());
        }
    }
}

TEST_F(LeaderboardsTest, AFloodKeepsEachPeriodsBestAndShowsTheSame) {
    const int flood = 3 * Leaderboards::kKeptPerPeriod / 2;
    // Each entry scores less than the one before and has a signature of its own, so by the rule of
    // stillShowable all would stay. That leaves the cap as the one reason to drop any.
    for (int entry = 0; entry < flood; ++entry) post(0, std::to_string(entry) + '_', 10'000 - entry);
    const auto count = [&] { return *database.first("SELECT COUNT(*) FROM scores", {}, &Row::int64); };
    EXPECT_EQ(count(), Leaderboards::kKeptPerPeriod);
    EXPECT_EQ(best(0, 1), everyPost[0].best(1));

    // The flood is now too old for the day's list, so the late entry does not compete with it for
    // the day's places and adds one row.
    clock.advance(2 * kDay);
    post(0, "late_", 1);
    EXPECT_EQ(count(), Leaderboards::kKeptPerPeriod + 1) << "the flood has moved to the week";
    for (const int days : Leaderboards::kPeriodDays)
        EXPECT_EQ(best(0, days), everyPost[0].best(days)) << days;
}

TEST_F(LeaderboardsTest, EntriesThatAnEarlierVersionLeftAreSortedIntoPeriodsAtTheStart) {
    // What one address could leave before: a signature of its own for every entry.
    const int entries = 4 * Leaderboards::kKeptPerPeriod;
    // Starts 31 days back and moves forward with each entry, so the rows spread over the whole
    // time and end near the present.
    clock.advance(-static_cast<double>(31 * kDay));
    for (int entry = 0; entry < entries; ++entry) {
        // Scatters the scores: 0, 919, 838 and so on. 7919 shares no factor with 1000, so each
        // score comes once in a thousand entries and then repeats, which makes ties.
        const Chips score = (entry * 7919) % 1000;
        // Written straight into the old table, past the boards, as publish would sort the entries
        // itself.
        database.run(
            "INSERT INTO earlier_scores (board, city, signature, name, avatar_index, avatar_mode, "
            "picture_url, "
            "score, "
            "published_at) VALUES (2, 1, ?, 'Ann', 0, 0, '', ?, ?)",
            {std::to_string(entry) + '_', score, now()});
        everyPost[1].add(std::to_string(entry) + '_', score);
        clock.advance(static_cast<double>(31 * kDay / entries));
    }

    // Building a second Leaderboards does the sorting. best still asks the fixture's own boards,
    // which work on the same database.
    const Leaderboards restarted(database);
    for (const int days : Leaderboards::kPeriodDays)
        EXPECT_EQ(best(1, days), everyPost[1].best(days)) << days;
    // At most a full set of rows for each period, however many the old table held.
    EXPECT_LE(kept(1).size(), std::size(Leaderboards::kPeriodDays) * Leaderboards::kKeptPerPeriod);
    EXPECT_EQ(database.first("SELECT COUNT(*) FROM earlier_scores", {}, &Row::int64), 0);
}

TEST(Coupons, WarnAtStartOfCodesShortEnoughToGuess) {
    const base::TemporaryFolder folder;
    Database database(folder.path() + "/service.db");
    ASSERT_TRUE(base::writeFileAtomically(folder.path() + "/coupons.json",
                                          R"({"WELCOME": 5000, "CHIPS": 10, "q7Zr2kP9xW4mTb8c": 250})"));
    // The warning is written while Coupons is being built, so the capture has to start first and
    // the file has to exist already.
    testing::internal::CaptureStderr();
    const Coupons coupons(database, folder.path());
    // The codes have 7, 5 and 16 characters, so two fall short of 12. The warning gives their
    // number.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("coupons.json: 2 of the coupon codes are shorter than 12 characters"));
}

}  // namespace
}  // namespace service
