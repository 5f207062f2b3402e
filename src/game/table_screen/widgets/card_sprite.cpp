/*
 * Draws a seat's cards from four stored values: cards, scores, state and bar. The plain setters
 * store one value and redraw everything through `update`. The banker's openings instead queue
 * timed actions behind an announcement, and either open one row after another or show the whole
 * hand with its bar. `showOpened` cancels such a queue and jumps to its end. Sprites are stored in
 * the order of the cards, front row first, so an index into the arrangement is also an index into
 * `cardSprites_`.
 */
#include "game/table_screen/widgets/card_sprite.h"

#include "game/core/audio_manager.h"
#include "game/core/translation.h"
#include "game/table_screen/widgets/card_names.h"
#include "game/table_screen/widgets/thinking_sprite.h"
#include "game/widgets/motions.h"

namespace sanvoria {
namespace {

constexpr std::string_view kCardBack = "cardBackground.png";
/// From the fan's centre.
constexpr struct FanLayout {
    engine::Size cardSize{90, 121};
    /// The middle card of each row, front to back.
    std::array<float, kCardRows.size()> rowY{70, 0, -70};
    /// Each step from a row's middle card goes this far aside, turns this many degrees outwards, and sinks
    /// by this much times the steps' square.
    float cardStep = 30;
    float cardTurn = 15;
    float cardSink = 3.5F;
    /// A row's badge or hand type, beside it.
    float iconX = 100;
    float iconScale = 0.81F;
    /// The bar that names a natural or a mis-set.
    engine::Point bar{0, 145};
} kLayout{};

std::string_view badgeFromScore(int score) {
    if (score == 0) return "score_brown_background.png";
    return score > 0 ? "score_background.png" : "score_silver_background.png";
}

void say(const std::string& voiceOver) {
    AudioManager::getInstance().playVoiceOver(voiceOver);
}

}  // namespace

CardSprite::CardSprite() {
    setUpCards();
    setUpIcons();
    barSprite_ = &add<engine::Sprite>({.at = kLayout.bar, .hidden = true});
    thinkingSprite = &add<ThinkingSprite>({.hidden = true});
}

void CardSprite::setUpCards() {
    for (std::size_t row = 0; row < kCardRows.size(); ++row) {
        // A row is an arc: each step from its middle card goes aside, turns outwards and sinks further.
        const auto reach = static_cast<int>(kCardRows[row].size / 2);
        // Places run evenly to both sides of a middle card, which fits rows of odd size only. In a
        // row of five they go from -2 to 2: the outer cards stand 60 aside, turned by 30 degrees
        // and 14 lower than the middle one.
        for (int place = -reach; place <= reach; ++place) {
            const auto steps = static_cast<float>(place);
            const engine::Point at{kLayout.cardStep * steps,
                                   kLayout.rowY[row] - kLayout.cardSink * steps * steps};
            cardSprites_.push_back(&addPicture(kCardBack, {.at = at, .size = kLayout.cardSize}));
            cardSprites_.back()->setRotation(kLayout.cardTurn * steps);
        }
    }
}

void CardSprite::setUpIcons() {
    for (const float y : kLayout.rowY) {
        // Icon and label share one placement, so that the points stand on their badge.
        const Placement beside{.at = {kLayout.iconX, y}, .scale = kLayout.iconScale, .hidden = true};
        iconSprites_.push_back(&add<engine::Sprite>(beside));
        scoreLabels_.push_back(&addLabel("", {.font = "fonts/card.fnt"}, beside));
    }
}

void CardSprite::setCards(poker::CardList cards) {
    cards_ = std::move(cards);
    update();
}

void CardSprite::setScore(std::vector<int> scores) {
    scores_ = std::move(scores);
    update();
}

void CardSprite::setState(State state) {
    state_ = state;
    update();
}

void CardSprite::setBar(Bar bar) {
    bar_ = bar;
    update();
}

void CardSprite::setNaturalType(poker::NaturalType natural) {
    setBar(barFromNaturalType(natural));
}

CardSprite::Bar CardSprite::barFromNaturalType(poker::NaturalType natural) {
    // Bar 1 is taken by the mis-set, so naturals 1 to 7 become bars 2 to 8.
    return wordFromNaturalType(natural).empty() ? Bar::NO_BAR : Bar{static_cast<int>(natural) + 1};
}

std::string CardSprite::filenameFromBar(Bar bar) {
    // Must be tested before the naturals, since its value 1 would pass the range check below and
    // be turned into natural 0.
    if (bar == Bar::MIS_SET_BAR) return translatedPicture("mis_set.png");
    if (bar <= Bar::NO_BAR || bar > Bar{kNaturalCount + 1}) return std::string(kTransparentPicture);
    return translatedPicture(filenameFromNaturalType(poker::NaturalType{static_cast<int>(bar) - 1}, "png"));
}

void CardSprite::update() {
    for (std::size_t row = 0; row < kCardRows.size(); ++row) {
        updateCards(kCardRows[row]);
        updateIcon(row);
    }
    barSprite_->setVisible(bar_ != Bar::NO_BAR);
    if (bar_ != Bar::NO_BAR) barSprite_->setFrame(filenameFromBar(bar_));
}

void CardSprite::updateCards(const CardRow& row) {
    for (std::size_t index = row.first; index < row.end(); ++index) {
        // A missing or invalid card shows its back even when the hand is face up, so a short list
        // leaves the remaining places closed.
        const bool faceUp = state_ != State::FACE_DOWN && hasCardAt(cards_, index);
        cardSprites_[index]->setFrame(faceUp ? filenameFromCard(cards_[index]) : kCardBack);
    }
}

void CardSprite::updateIcon(std::size_t row) {
    engine::Sprite& icon = *iconSprites_[row];
    engine::Label& label = *scoreLabels_[row];

    const bool showsScore = state_ == State::SCORES && row < scores_.size();
    // Hides icon and label in all states but `SCORES`, and also for a row without a score. Hand
    // types must therefore be shown after this, as below.
    icon.setVisible(showsScore);
    label.setVisible(showsScore);
    if (showsScore) {
        icon.setFrame(badgeFromScore(scores_[row]));
        label.setText(base::format("%+d", scores_[row]));
    }
    if (state_ == State::HAND_TYPES) showHandType(row);

    popIn(icon, kLayout.iconScale);
    popIn(label, kLayout.iconScale);
}

void CardSprite::showHandType(std::size_t row) {
    const auto hand = handOfRow(cards_, row);
    // The icon stays hidden unless the cards are a whole arrangement, because `handOfRow` then has
    // no result.
    iconSprites_[row]->setVisible(hand.has_value());
    if (hand) iconSprites_[row]->setFrame(filenameFromResult(*hand));
}

// Rows open one second apart once the announcement's wait is over. The new state and cards are
// stored at once but not drawn, so a setter called before the last row has opened would reveal all
// rows together.
void CardSprite::openCards(poker::CardList cards) {
    // Not shown yet: each row keeps its backs until its turn.
    state_ = State::FACE_UP;
    cards_ = std::move(cards);

    const auto open = [this](std::size_t row) { return engine::call([this, row] { openRow(row); }); };
    const engine::Action pause = engine::delay(1);
    announceBanker(engine::sequence({open(0), pause, open(1), pause, open(2)}));
}

void CardSprite::openNaturalType(poker::NaturalType natural, poker::CardList cards) {
    const Bar bar = barFromNaturalType(natural);
    // A value that is no natural has no bar, so the hand opens row by row like an ordinary one.
    if (bar == Bar::NO_BAR) return openCards(std::move(cards));
    openAtOnce(bar, std::move(cards), filenameFromNaturalType(natural, "mp3"));
}

void CardSprite::openMisSet(poker::CardList cards) {
    openAtOnce(Bar::MIS_SET_BAR, std::move(cards), "mis_set.mp3");
}

void CardSprite::showOpened(poker::NaturalType natural, bool isMisSet, poker::CardList cards) {
    // Has to come first: a queued opening would otherwise still run, speak, and overwrite what is
    // set here.
    stopAllActions();
    state_ = State::FACE_UP;
    cards_ = std::move(cards);
    bar_ = barFromNaturalType(natural);
    // A natural takes precedence over a mis-set.
    if (bar_ == Bar::NO_BAR && isMisSet) bar_ = Bar::MIS_SET_BAR;
    update();
    // Opened row by row, each row names its hand.
    if (bar_ == Bar::NO_BAR) {
        // Must follow `update`, which hides the icons in the `FACE_UP` state.
        for (std::size_t row = 0; row < kCardRows.size(); ++row) showHandType(row);
    }
}

void CardSprite::announceBanker(engine::Action opening) {
    // The wait is a fixed time, not the end of the recording: 1.5 seconds in Mandarin and 1 second
    // otherwise.
    const bool isMandarin = Session::getInstance().settings.voice_over == Settings::VoiceOver::MANDARIN;
    run(engine::sequence(
        {engine::call([] { say("banker.mp3"); }), engine::delay(isMandarin ? 1.5 : 1), std::move(opening)}));
}

void CardSprite::openRow(std::size_t row) {
    // Relies on `state_` being `FACE_UP` already, as `openCards` sets it; face down, the row would
    // keep its backs.
    updateCards(kCardRows[row]);
    showHandType(row);
    if (const auto hand = handOfRow(cards_, row)) say(filenameFromPokerHand(*hand, "mp3"));
}

void CardSprite::openAtOnce(Bar bar, poker::CardList cards, std::string voiceOver) {
    // The cards travel inside the action, so the old hand stays in place until the announcement's
    // wait is over. State and bar are set before `setCards`, whose redraw then shows all three
    // changes together.
    announceBanker(engine::call([this, bar, cards = std::move(cards), voiceOver = std::move(voiceOver)] {
        state_ = State::FACE_UP;
        bar_ = bar;
        setCards(cards);
        say(voiceOver);
    }));
}

}  // namespace sanvoria
