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
            Group& group = own.size < groupLimit ? own : groups_.back();
            if (group.size++ == 0) group.number = number;
        }
    }

    /// Empties the first group of at least `size` cards, or else the last group, and gives its number.
    int takeGroupOf(int size) {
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

    Group& firstOrLast(auto wanted) { return *std::find_if(groups_.begin(), groups_.end() - 1, wanted); }

    std::array<Group, GroupCount> groups_;
};

}  // namespace

void Poker::getPair(Cards cards, int& pair, int& single1, int& single2, int& single3) {
    Groups<4> groups(cards, kHandSize);
    pair = groups.takeGroupOf(2);
    single1 = groups.takeNext();
    single2 = groups.takeNext();
    single3 = groups.takeNext();
}

void Poker::getPair3(Cards cards, int& pair, int& single) {
    Groups<2> groups(cards, kFrontSize, 2);
    pair = groups.takeGroupOf(2);
    single = groups.takeNext();
}

void Poker::getTwoPairs(Cards cards, int& firstPair, int& secondPair, int& kicker) {
    Groups<3> groups(cards, kHandSize, 2);
    firstPair = groups.takeGroupOf(2);
    secondPair = groups.takeGroupOf(2);
    kicker = groups.takeNext();
}

void Poker::getThreeOfAKind(Cards cards, int& three) {
    three = Groups<3>(cards, kHandSize).takeGroupOf(3);
}

void Poker::getFullHouse(Cards cards, int& three, int& pair) {
    Groups<2> groups(cards, kHandSize);
    three = groups.takeGroupOf(3);
    pair = groups.takeNext();
}

void Poker::getFourOfAKind(Cards cards, int& four, int& kicker) {
    Groups<2> groups(cards, kHandSize);
    four = groups.takeGroupOf(4);
    kicker = groups.takeNext();
}

}  // namespace poker
