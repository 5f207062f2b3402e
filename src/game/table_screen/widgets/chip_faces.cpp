/*
 * Finds the printed face for an amount by scanning one table of chips in rising order. Stacks and
 * bet buttons share the table, but some chips are marked for buttons only and are passed over for
 * stacks. Compile-time checks guard the order of the table and its coverage of the bet buttons.
 */
#include "game/table_screen/widgets/chip_faces.h"

#include <algorithm>
#include <iterator>

#include "rules/table_scheme.h"

namespace sanvoria {
namespace {

// The 64-bit type carries into every product in the table; 400 * T would not fit in 32 bits.
constexpr std::int64_t K = 1000;
constexpr std::int64_t M = 1000 * K;
constexpr std::int64_t B = 1000 * M;
constexpr std::int64_t T = 1000 * B;

enum class Use { Everywhere, OnButtons };

struct Chip {
    std::int64_t value;
    std::string_view face;
    Use use = Use::Everywhere;
};

// clang-format off
constexpr Chip kChips[]{
    {10, "10"}, {50, "50"}, {100, "100"}, {500, "500"},
    {K, "1000"}, {5 * K, "5000"}, {10 * K, "10K"}, {50 * K, "50K"}, {100 * K, "100K"}, {500 * K, "500K"},
    {M, "1M"}, {5 * M, "5M"}, {10 * M, "10M"}, {50 * M, "50M"}, {100 * M, "100M"}, {500 * M, "500M"},
    {B, "1B"}, {5 * B, "5B"}, {10 * B, "10B"}, {50 * B, "50B"}, {100 * B, "100B"}, {500 * B, "500B"},
    {T, "1T"}, {5 * T, "5T"}, {10 * T, "10T"},
    {20 * T, "20T", Use::OnButtons}, {40 * T, "40T", Use::OnButtons},
    {50 * T, "50T"}, {100 * T, "100T"},
    {200 * T, "200T", Use::OnButtons}, {400 * T, "400T", Use::OnButtons},
};
// clang-format on

// A face is the last chip that an amount covers, which holds only while each chip is worth more than the one
// before it.
static_assert(std::ranges::adjacent_find(kChips, std::ranges::greater_equal{}, &Chip::value) ==
                  std::end(kChips),
              "the chips must be listed by rising value");

// Without an exact entry a button would print the next lower face: a 20T button would read "10T".
// Adding a city with a new chip value thus fails to compile until the chip is listed.
static_assert(
    [] {
        for (int city = 0; city < poker::TableScheme::kCityCount; ++city) {
            for (const std::int64_t value : poker::TableScheme(poker::TableScheme::idOf(city, true)).chips) {
                if (std::ranges::find(kChips, value, &Chip::value) == std::end(kChips)) return false;
            }
        }
        return true;
    }(),
    "every bet button of every city needs a chip of its value");

std::string_view largestFace(std::int64_t amount, Use use) {
    std::string_view face;
    for (const Chip& chip : kChips) {
        // Later matches replace earlier ones, so the last is the largest. For 25T a stack gets
        // "10T", as 20T is for buttons only, and a button gets "20T". Below 10 nothing matches and
        // the face stays empty.
        if (chip.value <= amount && (chip.use == Use::Everywhere || chip.use == use)) face = chip.face;
    }
    return face;
}

}  // namespace

std::string_view stackChipFace(std::int64_t amount) {
    return largestFace(amount, Use::Everywhere);
}

std::string_view buttonChipFace(std::int64_t amount) {
    return largestFace(amount, Use::OnButtons);
}

}  // namespace sanvoria
