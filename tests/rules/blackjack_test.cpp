/*
 * Checks the Blackjack side of Poker: the point counts, the tests for a pair, a blackjack and a
 * possible one, and the adviser. Hands are written as text and read by cards(). The adviser is
 * asked once for each up-card, its answers are joined into one string of letters, and that string
 * is compared with a row of the chart.
 */
#include <gtest/gtest.h>

#include "rules/card_notation.h"
#include "rules/poker.h"

namespace poker {
namespace {

TEST(Blackjack, OneAceCountsElevenWhileThatDoesNotBust) {
    int soft = 0, hard = 0;
    // Hard counts both Aces as one, 1 + 1 + 9 = 11; soft raises a single Ace to eleven, giving 21.
    Poker::getBlackjackPoint(cards("A A 9"), soft, hard);
    EXPECT_EQ(std::pair(soft, hard), std::pair(21, 11));
    // An Ace at eleven would make 26, so the best total stays 1 + 10 + 5 = 16.
    EXPECT_EQ(Poker::getBestBlackjackPoint(cards("A K 5")), 16);
    EXPECT_EQ(Poker::getBestBlackjackPoint({}), 0);
    EXPECT_TRUE(Poker::isBlackjack(cards("A K")));
    EXPECT_FALSE(Poker::isBlackjack(cards("A A 9")));
    EXPECT_TRUE(Poker::mayBlackjack(cards("Q")));
    EXPECT_FALSE(Poker::mayBlackjack(cards("9")));
    EXPECT_FALSE(Poker::canSplit(cards("T K")));
}

TEST(Blackjack, TheAdviserFollowsTheStrategyChart) {
    // Against 2 to King and the Ace: Stand, Hit, Double, suRrender, sPlit.
    const std::pair<const char*, const char*> chart[] = {
        {"2 2", "PPPPPPHHHHHHH"}, {"4 4", "HHHPPHHHHHHHH"},   {"5 5", "DDDDDDDDHHHHH"},
        {"6 6", "PPPPPHHHHHHHH"}, {"8 8", "PPPPPPPPPPPPP"},   {"A A", "PPPPPPPPPPPPP"},
        {"J J", "SSSSSSSSSSSSS"}, {"3 5", "HHHHHHHHHHHHH"},   {"4 5", "HDDDDHHHHHHHH"},
        {"4 6", "DDDDDDDDHHHHH"}, {"5 6", "DDDDDDDDDDDDH"},   {"2 3 6", "HHHHHHHHHHHHH"},
        {"T 2", "HHSSSHHHHHHHH"}, {"T 4", "SSSSSHHHHHHHH"},   {"T 5", "SSSSSHHHRRRRH"},
        {"T 6", "SSSSSHHRRRRRR"}, {"T 5 A", "SSSSSHHHHHHHH"}, {"T 7", "SSSSSSSSSSSSS"},
        {"A 2", "HHHDDHHHHHHHH"}, {"A 5", "HHDDDHHHHHHHH"},   {"A 6", "HDDDDHHHHHHHH"},
        {"A 7", "SDDDDSSHHHHHH"}, {"A 3 4", "SSSSSSSHHHHHH"}, {"A K", "SSSSSSSSSSSSS"},
    };
    // The number of cards matters beside the total: against a Ten, "T 6" surrenders while "T 5 A",
    // also 16, hits.
    for (const auto& [player, expected] : chart) {
        std::string advice;
        for (const CardCode upCard : cards("2 3 4 5 6 7 8 9 T J Q K A")) {
            // The action's value is the index, so the enumerators must keep the order Stand, Hit,
            // Double, Surrender, Split.
            advice += "SHDRP"[static_cast<int>(Poker::getBlackjackStrategy(CardList{upCard}, cards(player)))];
        }
        EXPECT_EQ(advice, expected) << player;
    }
    EXPECT_EQ(Poker::getBlackjackStrategy({}, cards("T 3")), BlackjackAction::Stand);
}

}  // namespace
}  // namespace poker
