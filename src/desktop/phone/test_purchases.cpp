/*
 * Plays the part of the store: one function hands `PaymentManager` a price for each item, the
 * other asks in a dialog and passes on the outcome.
 */
#include "desktop/phone/test_purchases.h"

#include <array>

#include "desktop/phone/message_dialog.h"
#include "desktop/phone/notify.h"
#include "game/core/translation.h"
#include "game/store/store_items.h"

namespace desktop {

using namespace sanvoria;

namespace {

/// In the order of `kStoreItems`.
constexpr std::array<int, kStoreItems.size()> kDollars{1, 1, 2, 3, 5, 10, 20, 30, 50, 100};

}  // namespace

void reportTestPrices() {
    for (std::size_t index = 0; index < kStoreItems.size(); ++index) {
        // Prices are matched to items by position, so the two tables must change together; an item
        // without a listed price would read "TEST $0".
        PaymentManager::getInstance().onProductPriceUpdated(kStoreItems[index].type,
                                                            base::format("TEST $%d", kDollars[index]));
    }
}

void confirmTestPurchase(PaymentType item) {
    const std::string question = translated("Test purchase", Utils::addCommas(chipsOf(item)));
    showOnOverlay<MessageDialog>(Dialog::Buttons::OkCancel, question, [item](bool accepted) {
        // A refusal is reported too, as `Incomplete` with 0, so that the request does not go
        // unanswered.
        notify(&PaymentManager::process, accepted ? item : PaymentType::Incomplete, accepted ? 1 : 0);
    });
}

}  // namespace desktop
