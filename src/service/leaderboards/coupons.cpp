/*
 * Redeems coupon codes by reading their worth from the JSON file at each call, so an edit counts
 * from the next redemption, and by marking each used code in the database.
 */
#include "service/leaderboards/coupons.h"

#include <algorithm>

#include "base/chips.h"
#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "service/refusal.h"

namespace service {

Coupons::Coupons(Database& database, const std::string& dataFolder)
    : database_(database), path_(dataFolder + "/coupons.json") {
    const auto coupons = base::JsonDocument::parseObject(base::readFile(path_, kMostBytes).value_or("{}"));
    if (!coupons) return;  // Said at the first redemption.
    const auto members = coupons->root().members();
    const auto isShort = [](const auto& member) { return member.first.size() < kShortestSafeCode; };
    if (const auto shortCodes = std::ranges::count_if(members, isShort)) {
        base::logError("service",
                       base::format("%s: %d of the coupon codes are shorter than %zu characters, which "
                                    "a crowd of addresses can guess; make each code long and random",
                                    path_.c_str(), static_cast<int>(shortCodes), kShortestSafeCode));
    }
}

Chips Coupons::redeem(const std::string& code) {
    const Chips amount = worthOf(code);
    // Comes before the insert, so that a code that is unknown, or worth nothing or less, is not
    // marked as used and can be redeemed once the file gives it an amount.
    require(amount > 0, Fault::NotFound, "no such coupon");
    // Tests and marks the code in one statement: the first use changes one row, a repeated one is
    // ignored and changes none.
    const bool isFirstUse = database_.run("INSERT OR IGNORE INTO redeemed_coupons VALUES (?)", {code}) == 1;
    require(isFirstUse, Fault::Conflict, "the coupon has been redeemed");
    return amount;
}

Chips Coupons::worthOf(const std::string& code) const {
    const auto coupons = base::JsonDocument::parseObject(base::readFile(path_, kMostBytes).value_or("{}"));
    if (coupons) return base::clampChips((*coupons)[code].asInt64());
    base::logErrorOnce("service", path_ + " is not a JSON object of codes and amounts");
    return 0;
}

}  // namespace service
