/*
 * Checks which natural Poker finds in a thirteen-card arrangement, what it pays, and which
 * declarations are accepted. The first test runs a table through getNaturalType and
 * getNaturalPoint; the second asks isNatural about single declarations.
 */
#include <gtest/gtest.h>

#include "rules/card_notation.h"
#include "rules/poker.h"

namespace poker {
namespace {

using enum NaturalType;

TEST(Naturals, TheHighestOneFormedIsReportedAndPaid) {
    // Neighbouring rows mark the borders of a rule. The second row also has twelve black cards and
    // three straights, but only the highest natural counts. Four eights make two of the six pairs.
    // The last two rows hold the same numbers, so straights are judged as the cards are laid out.
    const struct {
        const char* arrangement;
        NaturalType natural;
        int points;
    } cases[] = {
        {"As 2s 3s / 4s 5s 6s 7s 8s / 9s Ts Js Qs Ks", THIRTEEN_UNIQUE_CARDS_SAME_SUIT, 99},
        {"Ah 2s 3s / 4s 5s 6s 7s 8s / 9s Ts Js Qs Kc", THIRTEEN_UNIQUE_CARDS, 13},
        {"Ah 2s 2c / 4s 5s 6s 7s 8s / 9s Ts Js Qs Kc", TWELVE_RED_BLACK_CARDS, 3},
        {"Ah 2d 2h / 4d 5d 6d 7d 8d / 9d Td Jd Qd Kh", TWELVE_RED_BLACK_CARDS, 3},
        {"Ah 2h 2c / 4s 5s 6s 7s 8s / 9s Ts Js Qs Kc", NO_NATURAL, 1},
        {"A A 3 / 4 5 7 7 8 / 9 9 T T 2", NO_FACE_CARDS, 3},
        {"A A 3 / 4 5 7 7 8 / 9 9 T T J", NO_NATURAL, 1},
        {"5 5 K / 8 8 J J 2 / Q Q 3 3 K", SIX_PAIRS, 3},
        {"5 5 K / 8 8 8 J J / Q Q 3 3 8", SIX_PAIRS, 3},
        {"5 5 K / 8 8 J J 2 / Q Q 3 3 9", NO_NATURAL, 1},
        {"2h 5h Kh / 2s 4s 6s 8s Ts / 3d 5d 7d 9d Jd", THREE_FLUSHES, 3},
        {"2h 5h Kc / 2s 4s 6s 8s Ts / 3d 5d 7d 9d Jd", NO_NATURAL, 1},
        {"Q K A / A 2 3 4 5 / 5 6 7 8 9", THREE_STRAIGHTS, 3},
        {"Q K 2 / A A 3 4 5 / 5 6 7 8 9", NO_NATURAL, 1},
    };
    for (const auto& [arrangement, natural, points] : cases) {
        EXPECT_EQ(Poker::getNaturalType(cards(arrangement)), natural) << arrangement;
        EXPECT_EQ(Poker::getNaturalPoint(natural), points) << arrangement;
    }
}

TEST(Naturals, ALowerOneMayBeDeclaredButNoUnknownOne) {
    const CardList spades = cards("As 2s 3s / 4s 5s 6s 7s 8s / 9s Ts Js Qs Ks");
    // All spades in order also form three straights, so this lower claim holds although
    // getNaturalType reports a higher one.
    EXPECT_TRUE(Poker::isNatural(spades, THREE_STRAIGHTS));
    EXPECT_FALSE(Poker::isNatural(spades, SIX_PAIRS));
    EXPECT_FALSE(Poker::isNatural(spades, NO_NATURAL));
    EXPECT_FALSE(Poker::isNatural(spades, NaturalType{8}));
}

}  // namespace
}  // namespace poker
