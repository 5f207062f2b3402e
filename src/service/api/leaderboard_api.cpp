/*
 * Connects the leaderboard and coupon paths to their stores. Handlers read and check the arguments
 * first, then compare secrets where a path asks for them, and touch the store last. Score posts
 * and coupon codes are also limited by address, with a separate count for each, so that using up
 * one does not block the other.
 */
#include "service/api/leaderboard_api.h"

#include "base/build_settings.h"
#include "base/time_stamp.h"
#include "rules/table_scheme.h"
#include "service/accounts/secrets.h"
#include "service/address_limiter.h"
#include "service/api/user_document.h"
#include "service/limits.h"
#include "service/whole_seconds.h"

namespace service {
namespace {

/// The names of the lists of `Leaderboards::kPeriodDays`.
constexpr std::string_view kPeriodNames[] = {"last_24_hours", "last_7_days", "last_30_days"};
// Names and day counts are paired by index, so a period added to one list must be added at the
// same place in the other.
static_assert(std::size(kPeriodNames) == std::size(Leaderboards::kPeriodDays));

constexpr Bounds kSignatureBytes{1, 160};

// The number is cast first and then compared with the two known boards; every other value is
// refused.
Board readBoard(const Call& call) {
    const auto board = static_cast<Board>(call.int32("game_id"));
    require(board == Board::GameScore || board == Board::Balance, Fault::Invalid, "no such board");
    return board;
}

/// Despite its name, the member holds the city.
int readCity(const Call& call) {
    return call.int32("table_scheme_id", {0, poker::TableScheme::kCityCount - 1});
}

// A member that is missing or not a text is refused by `text` before the comparison; a wrong value
// gives `Fault::Forbidden`.
void checkSecret(const Call& call, std::string_view name, std::string_view expected) {
    require(secretsMatch(call.text(name, kSecretBytes), expected), Fault::Forbidden,
            "wrong password or code");
}

base::JsonArray entriesDocument(const std::vector<Entry>& entries) {
    base::JsonArray list;
    for (const Entry& entry : entries) {
        list.add(portraitDocument(entry.portrait)
                     .add("score", entry.score)
                     .add("published_at", base::formatTimeStamp(entry.publishedAt))
                     .add("player_signature", entry.signature));
    }
    return list;
}

}  // namespace

// The handlers keep references to both stores, so these must outlive the router's use of them.
void addLeaderboardRoutes(Router& router, Leaderboards& leaderboards, Coupons& coupons) {
    using enum Access;
    router.query("leaderboard", Anyone, [&leaderboards](const Call& call) {
        base::JsonObject lists;
        // The answer has one list for each period, all for the same board and city; a bad argument
        // refuses the request on the first pass.
        for (std::size_t period = 0; period < std::size(kPeriodNames); ++period) {
            lists.add(kPeriodNames[period],
                      entriesDocument(leaderboards.best(readBoard(call), readCity(call),
                                                        Leaderboards::kPeriodDays[period])));
        }
        return lists;
    });
    // The password ships in every game, so it keeps nobody out: the limit is what holds a flood back.
    router.command("score", Anyone,
                   [&leaderboards, posts = std::make_shared<AddressLimiter>(kScorePosts)](const Call& call) {
                       checkSecret(call, "password", base::settings::kLeaderboardPassword);
                       // The publishing time comes from the service's clock, not from the request.
                       // Scores may be negative, down to `-kMostChips`.
                       const Entry entry{.signature = call.text("player_signature", kSignatureBytes),
                                         .portrait = readPortrait(call),
                                         .score = call.int64("score", {-base::kMostChips, base::kMostChips}),
                                         .publishedAt = nowInWholeSeconds()};
                       const Board board = readBoard(call);
                       const int city = readCity(call);
                       const bool overwrite = call.flag("overwrite");
                       // Comes after all arguments have been read, so a malformed post does not
                       // use up the address's allowance, and before `publish`, so a refused one
                       // changes nothing.
                       posts->admitOrRefuse(call.peer, "score posts");
                       leaderboards.publish(board, city, entry, overwrite);
                   });
    router.command("deleteScores", Anyone, [&leaderboards](const Call& call) {
        // Read first, because the expected code is derived from it.
        const std::string signature = call.text("player_signature", kSignatureBytes);
        checkSecret(call, "password", base::settings::kLeaderboardPassword);
        // The code is the MD5 of the signature followed by the secret, so it goes with one
        // signature: the code for "A" does not fit "B". Swapping the two parts would change every
        // code.
        checkSecret(call, "code", md5Hex(signature + std::string(base::settings::kScoreDeletionSecret)));
        leaderboards.remove(readBoard(call), signature);
    });
    // The limiter is held by pointer since the lambda's call operator is const while counting
    // changes the limiter; copies of the handler also share one count this way.
    router.query(
        "coupon", Anyone,
        [&coupons, wrongCodes = std::make_shared<AddressLimiter>(kWrongCouponCodes)](const Call& call) {
            const std::string code = call.text("code", kSecretBytes);
            // Counted as wrong until it is redeemed, so that a guesser is refused before his code is
            // looked at.
            wrongCodes->admitOrRefuse(call.peer, "wrong coupon codes");
            // If this throws, `forgive` is skipped and the attempt stays counted. With a valid
            // code the attempt just admitted is taken back, so redeeming several good codes does
            // not bring the address nearer to its limit.
            const Chips amount = coupons.redeem(code);
            wrongCodes->forgive(call.peer);
            return base::JsonObject().add("amount", amount);
        });
}

}  // namespace service
