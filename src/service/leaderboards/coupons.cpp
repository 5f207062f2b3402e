#include "service/leaderboards/coupons.h"

#include "base/chips.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "service/refusal.h"

namespace service {

Chips Coupons::redeem(const std::string& code) {
    const Chips amount = worthOf(code);
    require(amount > 0, Fault::NotFound, "no such coupon");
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
