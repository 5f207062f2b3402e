#pragma once

#include <array>
#include <cstdint>

#include "game/platform/platform_types.h"

namespace sanvoria {

struct StoreItem {
    PaymentType type;
    std::int64_t chips;
};

/// Everything that is on sale.
inline constexpr auto kStoreItems = std::to_array<StoreItem>({
    {PaymentType::WelcomePack, 60'000'000},
    {PaymentType::Pack1, 5'000'000},
    {PaymentType::Pack2, 20'000'000},
    {PaymentType::Pack3, 60'000'000},
    {PaymentType::Pack4, 200'000'000},
    {PaymentType::Pack5, 800'000'000},
    {PaymentType::Pack6, 3'000'000'000},
    {PaymentType::Pack7, 15'000'000'000},
    {PaymentType::Pack8, 75'000'000'000},
    {PaymentType::Pack9, 450'000'000'000},
});

/// The chips that an item buys; 0 when it is not on sale.
constexpr std::int64_t chipsOf(PaymentType type) {
    for (const StoreItem& item : kStoreItems)
        if (item.type == type) return item.chips;
    return 0;
}

}  // namespace sanvoria
