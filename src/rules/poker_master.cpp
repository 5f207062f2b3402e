#include "rules/poker_master.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <iterator>
#include <utility>

#include "base/chance.h"
#include "base/diagnostics.h"
#include "rules/strength.h"

namespace poker {
namespace {

CardList joined(Cards first, Cards second) {
    CardList cards;
    cards.reserve(first.size() + second.size());
    cards.insert(cards.end(), first.begin(), first.end());
    cards.insert(cards.end(), second.begin(), second.end());
    return cards;
}

/// Empties both hands into one list, highest card first. The hands keep their room for the cards dealt back.
CardList pool(CardList& front, CardList& middle) {
    CardList cards = joined(front, middle);
    front.clear();
    middle.clear();
    Poker::arrangeByNumberBigFirst(cards);
    return cards;
}

/// Moves the cards of one number from the pool to a hand.
void dealNumber(int number, CardList& pool, CardList& hand) {
    const auto hasNumber = [number](CardCode code) { return Poker::getNumber(code) == number; };
    std::ranges::copy_if(pool, std::back_inserter(hand), hasNumber);
    std::erase_if(pool, hasNumber);
}

/// Fills the front with the highest cards, and gives the middle what is left.
void dealRest(Cards pool, CardList& front, CardList& middle) {
    for (const CardCode code : pool) (front.size() < kFrontSize ? front : middle).push_back(code);
}

/// The number of a rank, whose Ace is 1.
int numberOf(int rank) {
    return rank == kHighAce ? kAce : rank;
}

/// The numbers of a hand's pairs, the higher first. The lower is the higher's when there is one pair.
std::pair<int, int> pairsOf(Cards hand) {
    const RankMask pairs = Strength::ofHand(take<kHandSize>(hand)).groups();
    return {numberOf(highestRank(pairs)), numberOf(std::countr_zero(pairs) + 1)};
}

/// The middle type that combinations of these types offer: three of a kind counts only as the pair it holds.
PokerHand middleOffered(const Combinations::Types& types) {
    using enum PokerHand;
    for (const PokerHand type :
         {STRAIGHT_FLUSH, FOUR_OF_A_KIND, FULL_HOUSE, FLUSH, STRAIGHT, TWO_PAIRS, ONE_PAIR})
        if (types[static_cast<std::size_t>(type)]) return type;
    return ZITCH;
}

}  // namespace

void PokerMaster::makeCards(CardList& cards) {
    cards13 = cards;
    analyse(isThirteenCards(cards13) ? Cards(cards13) : Cards());
    findMiddle();
    // The three hands hold the thirteen cards again, so the list has room for them.
    if (!tail.empty())
        std::ranges::copy(tail, std::ranges::copy(middle, std::ranges::copy(head, cards.begin()).out).out);
}

void PokerMaster::analyse(Cards cards) {
    // Thirteen cards without two pairs or a three hold twelve numbers, and so a straight. Only the backs of
    // the strongest type are candidates.
    backs_.analyse(cards, TWO_PAIRS, Combinations::Kept::Strongest);
}

void PokerMaster::analyse8(Cards cards) {
    middles_.analyse(cards, ZITCH);
}

void PokerMaster::findMiddle() {
    clearHead();
    clearMiddle();
    clearTail();
    if (!isThirteenCards(cards13) || backs_.of(backs_.strongest()).empty()) return;

    chooseHands();
    putBetterHandInTail();
    if (mode == kStrongFrontMode && Poker::calculateHandBy3Cards(head) == ZITCH) {
        strengthenHead();
        // Dealing again may have brought a third pair into the middle.
        putBetterHandInTail();
    }
    Poker::arrange3(head, Poker::calculateHandBy3Cards(head));
    Poker::arrange(middle, Poker::calculateHandBy5Cards(middle));
    Poker::arrange(tail, Poker::calculateHandBy5Cards(tail));
}

/// Of the backs of the strongest type, takes the first that leaves the best type of middle. When the backs
/// come from an analysis of `cards13`, the middles are read from it: no middle beats the strongest back.
void PokerMaster::chooseHands() {
    const PokerHand strongest = backs_.strongest();
    const auto candidates = backs_.of(strongest);
    if (base::Diagnostics::enabled()) std::printf("findMiddle %zu", candidates.size());

    const bool analysed = backs_.holds(cards13);
    const auto left = [&](const Combinations::Entry& back) {
        return static_cast<Combinations::Positions>(backs_.everyPosition() & ~back.positions);
    };
    const auto middleLeftBy = [&](const Combinations::Entry& back) {
        if (!analysed) {
            analyse8(getRemaining(back.hand));
            return getMiddleHand();
        }
        return middleOffered(backs_.typesWithin(left(back)));
    };

    const Combinations::Entry* chosen = &candidates.front();
    PokerHand target = ZITCH;
    for (const Combinations::Entry& candidate : candidates) {
        if (const PokerHand offered = middleLeftBy(candidate); offered > target) {
            chosen = &candidate;
            target = offered;
            if (analysed && target == strongest) break;
        }
    }

    if (analysed) {
        middles_.analyseWithin(backs_, left(*chosen), ZITCH);
    } else {
        analyse8(getRemaining(chosen->hand));
    }
    tail.assign(chosen->hand.begin(), chosen->hand.end());
    middle = getArrayByPokerHand(target);
    const auto inHands = [this](CardCode code) {
        return std::ranges::find(middle, code) != middle.end() || std::ranges::find(tail, code) != tail.end();
    };
    head.reserve(kFrontSize);
    std::ranges::remove_copy_if(cards13, std::back_inserter(head), inHands);
}

void PokerMaster::putBetterHandInTail() {
    if (Poker::compare(middle, tail, ranking_ ? *ranking_ : Poker::currentRanking()) == kFirstWins)
        middle.swap(tail);
}

void PokerMaster::strengthenHead() {
    switch (Poker::calculateHandBy5Cards(middle)) {
        case ZITCH: return reOrganize(head, middle);
        case ONE_PAIR: return reOrganizeBigHead(head, middle);
        case TWO_PAIRS:
            return base::drawBelow(2) == 1 ? reOrganizePairHead(head, middle)
                                           : reOrganizeBigHead2(head, middle);
        default: return;
    }
}

CardList PokerMaster::getRemaining(Cards used) const {
    CardList remaining = cards13;
    std::erase_if(remaining, [used](CardCode code) { return std::ranges::find(used, code) != used.end(); });
    return remaining;
}

PokerHand PokerMaster::getMiddleHand() const {
    return middleOffered(middles_.types());
}

bool PokerMaster::has8Match(PokerHand hand) const {
    return hand != THREE_OF_A_KIND && middles_.occurs(hand);
}

CardList PokerMaster::getArrayByPokerHand(PokerHand hand) const {
    const auto hands = middles_.of(hand);
    return hands.empty() ? CardList() : CardList(hands.front().hand.begin(), hands.front().hand.end());
}

void PokerMaster::reOrganize(CardList& front, CardList& middle) {
    const CardList cards = pool(front, middle);
    middle.push_back(cards.at(0));
    dealRest(Cards(cards).subspan(1), front, middle);
}

void PokerMaster::reOrganizeBigHead(CardList& front, CardList& middle) {
    const int pair = pairsOf(middle).first;
    CardList cards = pool(front, middle);
    dealNumber(pair, cards, middle);
    dealRest(cards, front, middle);
}

void PokerMaster::reOrganizeBigHead2(CardList& front, CardList& middle) {
    const auto [higher, lower] = pairsOf(middle);
    CardList cards = pool(front, middle);
    dealNumber(higher, cards, middle);
    dealNumber(lower, cards, middle);
    dealRest(cards, front, middle);
}

void PokerMaster::reOrganizePairHead(CardList& front, CardList& middle) {
    const auto [higher, lower] = pairsOf(middle);
    CardList cards = pool(front, middle);
    dealNumber(higher, cards, middle);
    dealNumber(lower, cards, front);
    dealRest(cards, front, middle);
}

}  // namespace poker
