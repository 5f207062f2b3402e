/*
 * Takes a hand apart into the numbers of its groups and single cards. A reader first spreads the
 * cards over as many groups as its type of hand has parts, then takes the groups out one by one,
 * the larger before the rest. The order of these calls matters, because each one empties the group
 * that it returns. The forms with outputs assign them only after reading has succeeded, so an
 * exception leaves them unchanged.
 */
#include <algorithm>
#include <array>

#include "rules/poker.h"

namespace poker {
namespace {

/// The cards of a hand, grouped by number in the order in which the numbers first appear. The last group
/// collects whatever finds no room in the others, and goes by the number of its first card.
template <std::size_t GroupCount>
class Groups {
public:
    Groups(Cards cards, std::size_t handSize, int groupLimit = kHandSize) {
        for (const CardCode code : cards.first(std::min(cards.size(), handSize))) {
            const int number = Card(code).number();
            Group& own =
                firstOrLast([&](const Group& group) { return group.size == 0 || group.number == number; });
            // A number that has reached the limit spills into the last group. With two groups and
            // a limit of 2, 7-7-7 becomes a group of two 7s and a last group of one 7, so the
            // front reads as a pair of 7s and a single 7.
            Group& group = own.size < groupLimit ? own : groups_.back();
            if (group.size++ == 0) group.number = number;
        }
    }

    /// Empties the first group of at least `size` cards, or else the last group, and gives its number.
    int takeGroupOf(int size) {
        // The fallback may hold fewer than `size` cards, and only an empty one throws, so the
        // caller must already know the type of the hand.
        Group& chosen = firstOrLast([size](const Group& group) { return group.size >= size; });
        if (chosen.size == 0) throw std::out_of_range("the hand is not of the type read");
        chosen.size = 0;
        return chosen.number;
    }

    int takeNext() { return takeGroupOf(1); }

private:
    struct Group {
        int number = 0;
        int size = 0;
    };

    // The search leaves out the last group, so finding nothing yields the iterator to that group,
    // which can always be dereferenced.
    Group& firstOrLast(auto wanted) { return *std::find_if(groups_.begin(), groups_.end() - 1, wanted); }

    std::array<Group, GroupCount> groups_;
};

}  // namespace

Poker::PairParts Poker::readPair(Cards cards) {
    Groups<4> groups(cards, kHandSize);
    const int pair = groups.takeGroupOf(2);
    const int single1 = groups.takeNext();
    const int single2 = groups.takeNext();
    return {pair, {single1, single2, groups.takeNext()}};
}

Poker::FrontPairParts Poker::readPair3(Cards cards) {
    Groups<2> groups(cards, kFrontSize, 2);
    const int pair = groups.takeGroupOf(2);
    return {pair, groups.takeNext()};
}

Poker::TwoPairsParts Poker::readTwoPairs(Cards cards) {
    // The limit of 2 lets stronger hands be read as two pairs: 7-7-7-9-9 gives pairs of 7 and 9
    // with kicker 7, and 7-7-7-7-9 gives 7 twice with kicker 9. `is6Pairs` depends on this.
    Groups<3> groups(cards, kHandSize, 2);
    const int firstPair = groups.takeGroupOf(2);
    const int secondPair = groups.takeGroupOf(2);
    return {firstPair, secondPair, groups.takeNext()};
}

Poker::GroupParts Poker::readFullHouse(Cards cards) {
    Groups<2> groups(cards, kHandSize);
    const int three = groups.takeGroupOf(3);
    return {three, groups.takeNext()};
}

Poker::GroupParts Poker::readFourOfAKind(Cards cards) {
    Groups<2> groups(cards, kHandSize);
    const int four = groups.takeGroupOf(4);
    return {four, groups.takeNext()};
}

void Poker::getPair(Cards cards, int& pair, int& single1, int& single2, int& single3) {
    const PairParts parts = readPair(cards);
    pair = parts.pair;
    single1 = parts.singles[0];
    single2 = parts.singles[1];
    single3 = parts.singles[2];
}

void Poker::getPair3(Cards cards, int& pair, int& single) {
    const FrontPairParts parts = readPair3(cards);
    pair = parts.pair;
    single = parts.single;
}

void Poker::getTwoPairs(Cards cards, int& firstPair, int& secondPair, int& kicker) {
    const TwoPairsParts parts = readTwoPairs(cards);
    firstPair = parts.firstPair;
    secondPair = parts.secondPair;
    kicker = parts.kicker;
}

void Poker::getThreeOfAKind(Cards cards, int& three) {
    three = Groups<3>(cards, kHandSize).takeGroupOf(3);
}

void Poker::getFullHouse(Cards cards, int& three, int& pair) {
    const GroupParts parts = readFullHouse(cards);
    three = parts.group;
    pair = parts.other;
}

void Poker::getFourOfAKind(Cards cards, int& four, int& kicker) {
    const GroupParts parts = readFourOfAKind(cards);
    four = parts.group;
    kicker = parts.other;
}

}  // namespace poker
