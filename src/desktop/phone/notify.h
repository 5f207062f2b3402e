#pragma once

#include "engine/events/main_thread.h"
#include "game/platform/payment_manager.h"

namespace desktop {

/// Calls one of the facade's notifications with the next frame. As on a phone, an answer never arrives inside
/// the request that caused it, so the game may set its callback after asking.
template <class Notification, class... Arguments>
void notify(Notification notification, Arguments... arguments) {
    engine::MainThread::getInstance().post(
        [=] { (sanvoria::PaymentManager::getInstance().*notification)(arguments...); });
}

}  // namespace desktop
