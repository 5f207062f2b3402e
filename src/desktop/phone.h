#pragma once

#include <memory>

#include "desktop/phone/workstation.h"

namespace desktop {

/// The desktop's stand-in for a phone's platform layer. It charges no money and contacts no ad, analytics or
/// social service; its dialogs lie on the director's overlay, and its answers come with the next frame.
class Phone {
public:
    /// Binds the delegates of the `PaymentManager`. They own what they use, so it does not matter whether the
    /// phone or the game goes first.
    explicit Phone(std::shared_ptr<Workstation> workstation = realWorkstation());

private:
    void bindDevice() const;
    void bindAds() const;
    void bindStore() const;
    void bindSharing() const;

    std::shared_ptr<Workstation> workstation_;
};

}  // namespace desktop
