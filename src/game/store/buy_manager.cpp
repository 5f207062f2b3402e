/*
 * Takes payments from the platform and turns them, along with the store's own grants, into credits
 * that are sent to the service one at a time, in order. Each credit ends with `ON_PAYMENT_DONE`,
 * which carries its result and type.
 */
#include "game/store/buy_manager.h"

#include "game/core/session.h"
#include "game/core/web_request.h"
#include "game/platform/payment_manager.h"
#include "game/store/store_items.h"
#include "game/web/web_player_manager.h"

namespace sanvoria {
namespace {

void rememberIfWelcomePack(PaymentType type) {
    if (type != PaymentType::WelcomePack) return;
    auto& session = Session::getInstance();
    session.settings.has_welcome_pack_bought = true;
    session.save();
}

}  // namespace

BuyManager::BuyManager() {
    auto& platform = PaymentManager::getInstance();
    // Registered before `setUpPayment`, so that a payment reported during the set-up is not lost.
    purchases_ = engine::Subscription(platform.processCallback.hold(
        [this](PaymentType type, int result) { onPaymentResult(type, result); }));
    platform.setUpPayment();
}

void BuyManager::buy(PaymentType type) const {
    PaymentManager::getInstance().pay(type);
}

// An incomplete payment is announced as failed at once, with no credit. A type that is worth no
// chips is dropped without an event.
void BuyManager::onPaymentResult(PaymentType type, int /*result*/) {
    if (type == PaymentType::Incomplete) {
        postResult(ON_PAYMENT_DONE, kFailed, static_cast<std::int32_t>(PaymentType::Incomplete));
    } else if (const std::int64_t chips = chipsOf(type); chips > 0) {
        performAddChips(type, chips, true);
        // Noted as soon as the payment arrives, without waiting for the service to confirm the
        // chips.
        rememberIfWelcomePack(type);
    }
}

void BuyManager::performAddChips(PaymentType type, std::int64_t amount, bool finish) {
    credits_.push_back({type, amount, finish});
    // A size of 1 means that the queue was idle. With three credits added in a row, only the first
    // is sent here; `endFirstCredit` sends the others in turn.
    if (credits_.size() == 1) sendFirstCredit();
}

void BuyManager::sendFirstCredit() {
    request_.start(WebPlayerManager::ON_CHIPS_ADDED,
                   {.send = [this] { WebPlayerManager::getInstance().addChips(credits_.front().amount); },
                    .done = [this] { endFirstCredit(kSucceeded); },
                    .failed = [this] { endFirstCredit(kFailed); }});
}

void BuyManager::endFirstCredit(int result) {
    // It stays first while the listeners run, so that a credit which one of them starts waits its turn.
    const Credit credit = credits_.front();
    postResult(ON_PAYMENT_DONE, result, static_cast<std::int32_t>(credit.type));

    // A purchase whose chips never arrived stays unfinished, for the platform to report again.
    if (result == kSucceeded && credit.finishesTransaction) {
        PaymentManager::getInstance().finishTransaction(credit.type);
        rememberIfWelcomePack(credit.type);
    }

    // Removed after a failure too, so that one failed credit does not hold up those behind it.
    credits_.pop_front();
    if (!credits_.empty()) sendFirstCredit();
}

}  // namespace sanvoria
