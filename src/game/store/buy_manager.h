#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "base/instance.h"
#include "engine/events/subscription.h"
#include "game/core/retried_request.h"
#include "game/platform/platform_types.h"

namespace sanvoria {

/// Turns store purchases, and every other grant of chips, into chips on the player's account at the game
/// service.
class BuyManager {
public:
    /// `kSucceeded` when chips were credited; `kFailed` when a purchase did not complete or its credit gave
    /// up. The id is the credit's `PaymentType`: the item bought, `PaymentType::Incomplete`, or
    /// `PaymentType::None` for chips that were not bought.
    static constexpr std::string_view ON_PAYMENT_DONE = "ON_PAYMENT_DONE";

    static BuyManager& getInstance() { return base::instance<BuyManager>(); }

    /// Starts listening for purchases and has the platform prepare them.
    BuyManager();

    /// Does nothing itself: calling it makes sure that the manager exists, so that no purchase goes unheard.
    void setUp() const {}

    void buy(PaymentType type) const;

    /// The type alone tells the outcome: the item bought, or `PaymentType::Incomplete`.
    void onPaymentResult(PaymentType type, int result);

    /// Credits the chips on the service; with `finish`, then closes the store's transaction for `type`.
    /// Credits run one after another, because the service's answers cannot be told apart.
    void performAddChips(PaymentType type, std::int64_t amount, bool finish);

private:
    struct Credit {
        PaymentType type;
        std::int64_t amount;
        bool finishesTransaction;
    };

    void sendFirstCredit();
    void endFirstCredit(int result);

    std::deque<Credit> credits_;  ///< The first is under way.
    RetriedRequest request_;
    engine::Subscription purchases_;
};

}  // namespace sanvoria
