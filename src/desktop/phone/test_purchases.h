#pragma once

#include "game/platform/platform_types.h"

// A store in which nothing costs money.

namespace desktop {

/// Tells the facade a price for every item, marked as a test.
void reportTestPrices();

/// Asks the user, then reports the item as bought or the purchase as incomplete.
void confirmTestPurchase(sanvoria::PaymentType item);

}  // namespace desktop
