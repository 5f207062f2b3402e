/*
 * A fan of thirteen cards is driven through its states and its timed openings, and judged by how
 * many card backs remain, which icons and texts show, and which sounds played. The fixture starts
 * the fan face down, so each test begins from a known state.
 */
#include "game/table_screen/widgets/card_sprite.h"

#include "game/core/session.h"
#include "game/table_screen/widgets/widget_test.h"

namespace sanvoria {
namespace {

using poker::NaturalType;
using State = CardSprite::State;

struct CardFan : WidgetTest {
    CardFan() { fan.setState(State::FACE_DOWN); }
    std::size_t backs() { return game.pictures("cardBackground.png").size(); }

    CardSprite& fan = show<CardSprite>();
};

// The sign of a score picks its background: 3, 0 and -2 give three different ones, and zero is
// written as +0.
TEST_F(CardFan, ShowsBacksThenHandTypesThenPoints) {
    fan.setCards(kPlainCards);
    fan.setScore({3, 0, -2});
    EXPECT_EQ(backs(), 13);

    fan.setState(State::HAND_TYPES);
    EXPECT_EQ(backs(), 0);
    EXPECT_EQ(picturesWith("_icon"), (Names{"one_pair_icon.png", "straight_icon.png", "flush_icon.png"}));
    EXPECT_EQ(texts(), Names{});

    fan.setState(State::SCORES);
    EXPECT_EQ(texts(), (Names{"+3", "+0", "-2"}));
    EXPECT_EQ(picturesWith("score_"),
              (Names{"score_background.png", "score_brown_background.png", "score_silver_background.png"}));
}

// The checks fall at 1.3, 2.3, 3.3 and 4.3 seconds. Rows of 3, 5 and 5 cards turn over between
// them, so the backs go 13, 10, 5, 0.
TEST_F(CardFan, BankerOpensRowByRowAndMandarinOnlyDelaysTheFirst) {
    Session::getInstance().settings.voice_over = Settings::VoiceOver::MANDARIN;
    fan.openCards(kPlainCards);
    game.run(0.3);
    for (const std::size_t expected : {13, 10, 5, 0}) {
        game.run(1);
        EXPECT_EQ(backs(), expected);
    }
    EXPECT_EQ(game.playedEffects(),
              (Names{"s_banker.mp3", "s_one_pair.mp3", "s_straight.mp3", "s_flush.mp3"}));
    EXPECT_EQ(picturesWith("_icon").size(), 3);
}

TEST_F(CardFan, EveryNaturalAndTheMisSetOpenAtOnceUnderTheirBar) {
    // All cards turn together between 0.9 and 1.1 seconds after the call.
    const auto expectOpening = [this](const std::string& word) {
        game.run(0.9);
        EXPECT_EQ(backs(), 13);
        game.run(0.2);
        EXPECT_EQ(backs(), 0);
        EXPECT_TRUE(game.sees(word + ".png")) << word;
        // The exchange empties the sound log, so each opening is compared with its own two sounds
        // alone.
        EXPECT_EQ(std::exchange(game.playedEffects(), {}), (Names{"e_banker.mp3", "e_" + word + ".mp3"}));
        // Without this the next opening would start with no backs to count.
        fan.setState(State::FACE_DOWN);
    };
    int natural = 0;
    for (const char* word : {"3_straights", "3_flushes", "6_pairs", "no_face_cards", "12_red_black_cards",
                             "13_unique_cards", "13_unique_cards_same_suit"}) {
        // The words stand in the order of the enum values 1 to 7.
        fan.openNaturalType(NaturalType{++natural}, kNaturalCards);
        expectOpening(word);
    }
    fan.openMisSet(kPlainCards);
    expectOpening("mis_set");

    fan.setNaturalType(NaturalType{8});
    EXPECT_FALSE(game.sees("mis_set.png"));
}

// Entries that are no card stay as backs: the empty hand leaves 13, and the hand of four leaves 9.
// The good hand set first shows that none of its icons survive.
TEST_F(CardFan, ABrokenHandShowsOnlyItsRealCardsAndNothingOfTheDealBefore) {
    for (const poker::CardList& cards : kBrokenHands) {
        fan.setCards(kPlainCards);
        fan.setState(State::HAND_TYPES);
        fan.setCards(cards);
        EXPECT_EQ(backs(), 13 - std::ranges::count_if(cards, poker::isCardCode));
        EXPECT_EQ(picturesWith("_icon"), Names{});

        // The three openings start without waiting for one another, with a natural of -4 among
        // them, and the run then lets them play out together.
        fan.openCards(cards);
        fan.openMisSet(cards);
        fan.openNaturalType(NaturalType{-4}, cards);
        game.run(3.1);
    }
    // With one score for three rows, the other two rows show no text.
    fan.setScore({1});
    fan.setState(State::SCORES);
    EXPECT_EQ(texts(), Names{"+1"});
}

}  // namespace
}  // namespace sanvoria
