#pragma once

#include <optional>

#include "rules/combinations.h"
#include "rules/poker.h"

namespace poker {

/// Arranges thirteen cards: the strongest type in the back, the strongest that the rest allows in the middle,
/// and a front as strong as it can be without overtaking the middle. One run at a time per object.
class PokerMaster {
public:
    /// Follows `Poker::a2345Greater`.
    PokerMaster() = default;
    explicit PokerMaster(StraightRanking ranking) : ranking_(ranking) {}
    virtual ~PokerMaster() = default;

    /// Replaces thirteen different cards by an arrangement of them that is no mis-set. Any other list stays
    /// as it is, and leaves the three hands empty.
    void makeCards(CardList& cards);

    // The steps of `makeCards`

    /// Files the five-card combinations of all the cards that are of the strongest type, the candidates for
    /// the back. More than thirteen throw `std::length_error`.
    void analyse(Cards cards);
    /// Files the five-card combinations of the cards that a back leaves, as candidates for the middle. More
    /// than thirteen throw `std::length_error`.
    void analyse8(Cards cards);
    /// Builds `head`, `middle` and `tail` from the analysed `cards13`.
    void findMiddle();
    /// The cards of `cards13` that are not among `used`.
    CardList getRemaining(Cards used) const;
    /// The best middle that the last eight cards offer. Three of a kind counts only as a pair.
    PokerHand getMiddleHand() const;
    bool has8Match(PokerHand hand) const;
    /// The first combination of that type among the last eight cards, or no cards.
    CardList getArrayByPokerHand(PokerHand hand) const;

    // Each of these pools a high-card front with a middle, and deals both again.

    /// The middle keeps the highest card; the front gets the next three.
    static void reOrganize(CardList& front, CardList& middle);
    /// The middle keeps its pair; the front gets the three highest other cards.
    static void reOrganizeBigHead(CardList& front, CardList& middle);
    /// The middle keeps its two pairs; the front gets the three highest other cards.
    static void reOrganizeBigHead2(CardList& front, CardList& middle);
    /// The lower of the middle's two pairs moves to the front.
    static void reOrganizePairHead(CardList& front, CardList& middle);

    void clearHead() { head.clear(); }
    void clearMiddle() { middle.clear(); }
    void clearTail() { tail.clear(); }
    void clearCards13() { cards13.clear(); }

    // The candidates for the back, by type

    void addStraightFlush(Cards cards) { backs_.add(STRAIGHT_FLUSH, cards); }
    void addFourOfAKind(Cards cards) { backs_.add(FOUR_OF_A_KIND, cards); }
    void addFullHouse(Cards cards) { backs_.add(FULL_HOUSE, cards); }
    void addFlush(Cards cards) { backs_.add(FLUSH, cards); }
    void addStraight(Cards cards) { backs_.add(STRAIGHT, cards); }
    void addThreeOfAKind(Cards cards) { backs_.add(THREE_OF_A_KIND, cards); }
    void addTwoPairs(Cards cards) { backs_.add(TWO_PAIRS, cards); }
    void clearStraightFlush() { backs_.clear(STRAIGHT_FLUSH); }
    void clearFourOfAKind() { backs_.clear(FOUR_OF_A_KIND); }
    void clearFullHouse() { backs_.clear(FULL_HOUSE); }
    void clearFlush() { backs_.clear(FLUSH); }
    void clearStraight() { backs_.clear(STRAIGHT); }
    void clearThreeOfAKind() { backs_.clear(THREE_OF_A_KIND); }
    void clearTwoPairs() { backs_.clear(TWO_PAIRS); }

    // The candidates for the middle, by type

    void add8StraightFlush(Cards cards) { middles_.add(STRAIGHT_FLUSH, cards); }
    void add8FourOfAKind(Cards cards) { middles_.add(FOUR_OF_A_KIND, cards); }
    void add8FullHouse(Cards cards) { middles_.add(FULL_HOUSE, cards); }
    void add8Flush(Cards cards) { middles_.add(FLUSH, cards); }
    void add8Straight(Cards cards) { middles_.add(STRAIGHT, cards); }
    void add8ThreeOfAKind(Cards cards) { middles_.add(THREE_OF_A_KIND, cards); }
    void add8TwoPairs(Cards cards) { middles_.add(TWO_PAIRS, cards); }
    void add8Pair(Cards cards) { middles_.add(ONE_PAIR, cards); }
    void add8Zitch(Cards cards) { middles_.add(ZITCH, cards); }
    void clear8StraightFlush() { middles_.clear(STRAIGHT_FLUSH); }
    void clear8FourOfAKind() { middles_.clear(FOUR_OF_A_KIND); }
    void clear8FullHouse() { middles_.clear(FULL_HOUSE); }
    void clear8Flush() { middles_.clear(FLUSH); }
    void clear8Straight() { middles_.clear(STRAIGHT); }
    void clear8ThreeOfAKind() { middles_.clear(THREE_OF_A_KIND); }
    void clear8TwoPairs() { middles_.clear(TWO_PAIRS); }
    void clear8Pair() { middles_.clear(ONE_PAIR); }
    void clear8Zitch() { middles_.clear(ZITCH); }

    // Places for a breakpoint; they show nothing.

    void printCards(Cards) const {}
    void printResult() const {}

    /// The only mode in which front and middle are dealt again to strengthen the front.
    static constexpr int kStrongFrontMode = 1;

    int mode = kStrongFrontMode;
    CardList head;
    CardList middle;
    CardList tail;
    CardList cards13;

private:
    using enum PokerHand;

    void chooseHands();
    void strengthenHead();
    void putBetterHandInTail();

    std::optional<StraightRanking> ranking_;
    Combinations backs_;
    Combinations middles_;
};

}  // namespace poker
