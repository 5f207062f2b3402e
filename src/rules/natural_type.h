#pragma once

#include <cstdint>

namespace poker {

/// A combination of all thirteen cards that a player may declare. The first three depend on how the cards
/// are arranged, the others only on which cards are held.
enum class NaturalType : std::int32_t {
    NO_NATURAL = 0,
    THREE_STRAIGHTS = 1,
    THREE_FLUSHES = 2,
    SIX_PAIRS = 3,
    NO_FACE_CARDS = 4,
    TWELVE_RED_BLACK_CARDS = 5,
    THIRTEEN_UNIQUE_CARDS = 6,
    THIRTEEN_UNIQUE_CARDS_SAME_SUIT = 7,
};

}  // namespace poker
