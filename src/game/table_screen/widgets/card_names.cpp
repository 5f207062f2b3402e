/*
 * Builds file names by looking up a word for a hand or natural and adding an ending. The tables
 * are indexed by the enumerations' numeric values, so their order must follow those values.
 * Unknown values yield an empty word, which the icon and natural functions replace with a
 * fallback.
 */
#include "game/table_screen/widgets/card_names.h"

#include <array>
#include <span>

#include "base/format.h"

namespace sanvoria {
namespace {

constexpr std::array<std::string_view, poker::kPokerHandCount> kHandWords{
    "zitch", "one_pair",   "two_pairs",      "three_of_a_kind", "straight",
    "flush", "full_house", "four_of_a_kind", "straight_flush",
};

// Slot 0 is no natural, so a natural's number is its index: 2 gives "3_flushes".
constexpr std::array<std::string_view, 1 + kNaturalCount> kNaturalWords{
    "",
    "3_straights",
    "3_flushes",
    "6_pairs",
    "no_face_cards",
    "12_red_black_cards",
    "13_unique_cards",
    "13_unique_cards_same_suit",
};

/// Empty for a value outside the enumeration, which the service is free to send.
std::string_view wordFor(auto value, std::span<const std::string_view> words) {
    // The unsigned cast turns a negative value into a huge index, so the single comparison below
    // rejects both ends.
    const auto index = static_cast<std::size_t>(value);
    return index < words.size() ? words[index] : "";
}

}  // namespace

// Does not check the code; `CardSprite::updateCards` does so with `hasCardAt` before it calls
// this.
std::string filenameFromCard(poker::CardCode code) {
    return base::format("card%d.png", code);
}

std::string filenameFromResult(poker::PokerHand hand) {
    const std::string_view word = wordFor(hand, kHandWords);
    return base::format("%s_icon.png", word.empty() ? kHandWords.front() : word);
}

std::string filenameFromPokerHand(poker::PokerHand hand, std::string_view extension) {
    return base::format("%s.%s", wordFor(hand, kHandWords), extension);
}

std::string_view wordFromNaturalType(poker::NaturalType natural) {
    return wordFor(natural, kNaturalWords);
}

std::string filenameFromNaturalType(poker::NaturalType natural, std::string_view extension) {
    const std::string_view word = wordFromNaturalType(natural);
    return word.empty() ? std::string(kTransparentPicture) : base::format("%s.%s", word, extension);
}

}  // namespace sanvoria
