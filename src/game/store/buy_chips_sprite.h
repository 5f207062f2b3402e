#pragma once

#include <optional>

#include "game/platform/platform_types.h"
#include "game/store/free_chips.h"
#include "game/widgets/widget.h"

namespace sanvoria {

/// One row of the chips store: a picture of the chips, and a button that bears their price or, for the free
/// chips, the countdown to the next video. It can be filled again.
class BuyChipsSprite : public Widget {
public:
    /// From the top of the list; the packs follow the two that have a name.
    enum class Tier { Welcome = 0, FreeChips = 1 };

    static constexpr std::size_t kTierCount = 11;
    static constexpr engine::Size kSize{550, 110};

    static PaymentType itemOf(Tier tier);

    BuyChipsSprite();

    void setTier(Tier shown, std::string_view price);
    void setCallbackFunc(std::function<void(Tier)> callback) { callback_ = std::move(callback); }

    Tier tier = Tier::Welcome;

private:
    void update();

    engine::Sprite* picture_;
    engine::MenuItem* button_;
    engine::Label* caption_;
    /// What the button shows, on the free chips' row.
    std::optional<FreeChipsState> state_;
    std::function<void(Tier)> callback_;
};

}  // namespace sanvoria
