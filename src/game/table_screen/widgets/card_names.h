#pragma once

#include <string>
#include <string_view>

#include "rules/card.h"
#include "rules/natural_type.h"
#include "rules/poker_hand.h"

// The names of the pictures and recordings that stand for cards, hands and naturals.

namespace sanvoria {

inline constexpr std::string_view kTransparentPicture = "transparent.png";
inline constexpr int kNaturalCount = 7;

std::string filenameFromCard(poker::CardCode code);

/// The icon of a hand type; that of a zitch for an unknown one.
std::string filenameFromResult(poker::PokerHand hand);
std::string filenameFromPokerHand(poker::PokerHand hand, std::string_view extension);

/// "3_flushes"; empty for anything that is no natural.
std::string_view wordFromNaturalType(poker::NaturalType natural);
/// The transparent picture for anything that is no natural.
std::string filenameFromNaturalType(poker::NaturalType natural, std::string_view extension);

}  // namespace sanvoria
