#pragma once

#include "game/platform/payment_manager.h"

namespace sanvoria::java {

/// Binds each request that the Java layer serves to the method of its delegate object.
void bindUpCalls(PaymentManager& facade);

}  // namespace sanvoria::java
