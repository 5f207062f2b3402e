#pragma once

#include <array>
#include <vector>

#include "game/table_screen/widgets/card_rows.h"
#include "game/widgets/widget.h"

namespace sanvoria {

/// The thirteen cards of one seat as a fan of three rows, with a hand type or the points beside each row and
/// a bar above that names a mis-set or a natural. It takes any list of cards and skips what it cannot show.
class CardSprite : public Widget {
public:
    enum class State : std::int32_t { FACE_UP = 0, FACE_DOWN = 1, HAND_TYPES = 2, SCORES = 3 };
    /// The bar of a natural is its number plus one.
    enum class Bar : std::int32_t { NO_BAR = 0, MIS_SET_BAR = 1 };

    CardSprite();

    // Each setter shows its value at once, and pops the pictures beside the rows in again.

    void setCards(poker::CardList cards);
    /// The points of front, middle and back.
    void setScore(std::vector<int> scores);
    void setState(State state);
    void setBar(Bar bar);
    void setNaturalType(poker::NaturalType natural);

    // The banker's openings, each with its voice-overs.

    /// Row by row.
    void openCards(poker::CardList cards);
    void openNaturalType(poker::NaturalType natural, poker::CardList cards);
    void openMisSet(poker::CardList cards);
    /// The banker's hand as its opening leaves it, at once and without a word. An opening under way ends.
    void showOpened(poker::NaturalType natural, bool isMisSet, poker::CardList cards);

    static std::string filenameFromBar(Bar bar);

    /// Hidden at first; the owner shows and hides it.
    engine::Sprite* thinkingSprite;

private:
    static Bar barFromNaturalType(poker::NaturalType natural);

    void setUpCards();
    void setUpIcons();

    void update();
    void updateCards(const CardRow& row);
    void updateIcon(std::size_t row);
    void showHandType(std::size_t row);

    /// Calls the banker, and runs `opening` when that has been said.
    void announceBanker(engine::Action opening);
    void openRow(std::size_t row);
    void openAtOnce(Bar bar, poker::CardList cards, std::string voiceOver);

    poker::CardList cards_;
    std::vector<int> scores_;
    State state_ = State::FACE_UP;
    Bar bar_ = Bar::NO_BAR;

    std::vector<engine::Sprite*> cardSprites_;
    /// A hand type, or the badge under the row's points.
    std::vector<engine::Sprite*> iconSprites_;
    std::vector<engine::Label*> scoreLabels_;
    engine::Sprite* barSprite_;
};

}  // namespace sanvoria
