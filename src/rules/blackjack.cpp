/*
 * Counts blackjack hands and advises the player's next move. Each hand has a hard total, with
 * every Ace as 1, and a soft one, with one Ace as 11. The advice looks for a pair first, then
 * picks the soft or the hard table by whether an Ace can still count 11, and reads the dealer's
 * first card against ranges of ranks.
 */
#include <algorithm>

#include "rules/poker.h"

namespace poker {
namespace {

using enum BlackjackAction;

constexpr int kBestTotal = 21;

int valueOf(CardCode code) {
    // Jack, Queen and King count 10; an Ace counts 1 here, and `blackjackPoints` adds the other
    // 10.
    return std::min(Card(code).number(), kTen);
}

/// What a player knows beside the total.
struct Situation {
    // The Ace is 14, so a range ending at `kKing` leaves it out, and ten to King covers all cards
    // worth 10.
    int dealerRank;
    bool twoCards;

    bool dealerShows(int lowest, int highest) const { return dealerRank >= lowest && dealerRank <= highest; }

    BlackjackAction against(int lowest, int highest, BlackjackAction action) const {
        return dealerShows(lowest, highest) ? action : Hit;
    }

    /// For doubling and surrendering, which only the first two cards may do.
    BlackjackAction openAgainst(int lowest, int highest, BlackjackAction action) const {
        return twoCards ? against(lowest, highest, action) : Hit;
    }
};

BlackjackAction adviseOnPair(int number, const Situation& at) {
    switch (number) {
        // Only two-card hands get here, so `against` is enough even for doubling. Two fives are
        // played as a hard 10, never split.
        case 2:
        case 3:
        case 7: return at.against(2, 7, Split);
        case 4: return at.against(5, 6, Split);
        case 5: return at.against(2, 9, Double);
        case 6: return at.against(2, 6, Split);
        case 8:
        case 9:
        case kAce: return Split;
        default: return Stand;
    }
}

BlackjackAction adviseOnHardTotal(int total, const Situation& at) {
    switch (total) {
        case 9: return at.openAgainst(3, 6, Double);
        case 10: return at.openAgainst(2, 9, Double);
        case 11: return at.openAgainst(2, kKing, Double);
        case 12: return at.against(4, 6, Stand);
        case 13:
        case 14: return at.against(2, 6, Stand);
        // With 15 against a King, two cards surrender but three hit; against 7 to 9 or an Ace,
        // both hit.
        case 15: return at.dealerShows(2, 6) ? Stand : at.openAgainst(kTen, kKing, Surrender);
        case 16: return at.dealerShows(2, 6) ? Stand : at.openAgainst(9, kHighAce, Surrender);
        default: return total >= 17 && total <= kBestTotal ? Stand : Hit;
    }
}

BlackjackAction adviseOnSoftTotal(int total, const Situation& at) {
    switch (total) {
        case 13:
        case 14: return at.openAgainst(5, 6, Double);
        case 15:
        case 16: return at.openAgainst(4, 6, Double);
        case 17: return at.openAgainst(3, 6, Double);
        // With 18 against a 4, two cards double and three stand; against 9 or higher, both hit.
        case 18: return at.twoCards && at.dealerShows(3, 6) ? Double : at.against(2, 8, Stand);
        // Below 13 only a lone Ace arrives, as soft 11, since two Aces are taken as a pair.
        default: return total >= 19 ? Stand : Hit;
    }
}

}  // namespace

Poker::BlackjackPoints Poker::blackjackPoints(Cards cards) {
    int hard = 0;
    for (const CardCode code : cards) hard += valueOf(code);
    // Only one Ace is raised, as two would already make 22. Ace, Ace and 9 give hard 11 and soft
    // 21; without an Ace the totals are equal.
    return {.soft = std::ranges::count(cards, kAce, getNumber) > 0 ? hard + 10 : hard, .hard = hard};
}

void Poker::getBlackjackPoint(Cards cards, int& soft, int& hard) {
    const BlackjackPoints points = blackjackPoints(cards);
    soft = points.soft;
    hard = points.hard;
}

int Poker::getBestBlackjackPoint(Cards cards) {
    const auto [soft, hard] = blackjackPoints(cards);
    // Ace, 6 and 9 give soft 26, so the hard 16 counts. A result above 21 means the hand is bust
    // either way.
    return soft <= kBestTotal ? soft : hard;
}

bool Poker::isBlackjack(Cards cards) {
    return cards.size() == 2 && getBestBlackjackPoint(cards) == kBestTotal;
}

bool Poker::mayBlackjack(Cards cards) {
    return cards.size() == 1 && (valueOf(cards[0]) == kAce || valueOf(cards[0]) == kTen);
}

bool Poker::canSplit(Cards cards) {
    // Compares numbers, not values: a ten and a King cannot be split, though both count 10.
    return cards.size() == 2 && getNumber(cards[0]) == getNumber(cards[1]);
}

BlackjackAction Poker::getBlackjackStrategy(Cards dealer, Cards player) {
    // Without a dealer's card, the advice is that against a 2.
    const Situation situation{.dealerRank = dealer.empty() ? 2 : getNumberAEqual14(dealer[0]),
                              .twoCards = player.size() == 2};
    if (canSplit(player)) return adviseOnPair(getNumber(player[0]), situation);

    const auto [soft, hard] = blackjackPoints(player);
    // Equal totals mean no Ace, and a soft total above 21 means the Ace must count 1; both use the
    // hard table. Ace and 6 against a 4 go to soft 17 and double.
    return soft == hard || soft > kBestTotal ? adviseOnHardTotal(hard, situation)
                                             : adviseOnSoftTotal(soft, situation);
}

}  // namespace poker
