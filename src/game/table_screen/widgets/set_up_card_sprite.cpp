/*
 * Keeps the card list and its pictures in step while the user exchanges cards, and ends the
 * arranging. Changes to the list end in clearSelection(), which redraws the cards, the row icons
 * and the cursor. The declaration and the users popup hide the button menu while they are open.
 * The next button, an accepted declaration and the countdown all meet in handBack(), which reports
 * to the owner.
 */
#include "game/table_screen/widgets/set_up_card_sprite.h"

#include "game/core/audio_manager.h"
#include "game/core/translation.h"
#include "game/table_screen/widgets/card_names.h"
#include "game/table_screen/widgets/card_rows.h"
#include "game/table_screen/widgets/declare_natural_sprite.h"
#include "game/table_screen/widgets/users_sprite.h"
#include "rules/house_rules.h"

namespace sanvoria {

using poker::NaturalType;
using poker::Poker;

// The sheet is loaded before the parts that take pictures from it, and the countdown must exist
// before its handler is attached. The card pictures stay hidden until setCards() supplies a list.
SetUpCardSprite::SetUpCardSprite() {
    loadPictures();
    setUpDimLayer();
    setUpCards();
    setUpLegend();
    setUpMenu();
    setUpProgressSprite(poker::kArranging.seconds);
    // By the countdown and not by a timer of its own, because the owner may move the countdown on.
    progressSprite->whenRunOut([this] { onTimeout(); });
}

void SetUpCardSprite::loadPictures() {
    loadSheets({"set_up_card"});
}

void SetUpCardSprite::setCards(poker::CardList arrangement) {
    cards = std::move(arrangement);
    clearSelection();
}

void SetUpCardSprite::onCardTouched(std::size_t index) {
    AudioManager::getInstance().playEffect(kClickSound);
    if (selectedIndex_) {
        // The exchange comes before the clearing, which forgets the first index. Tapping card 2
        // and then card 7 swaps those two; tapping card 2 twice swaps it with itself and so merely
        // deselects it.
        std::swap(cards[index], cards[*selectedIndex_]);
        clearSelection();
    } else {
        selectedIndex_ = index;
        // Choosing a card leaves the order as it was, so the icons and the cursor need no update.
        updateCards();
    }
}

void SetUpCardSprite::clearSelection() {
    selectedIndex_.reset();
    updateCards();
    updateIcons();
    updateCursor();
}

void SetUpCardSprite::updateCards() {
    for (std::size_t index = 0; index < cardSprites_.size(); ++index) {
        // A hidden card takes no touches, so only cards that exist are ever exchanged.
        const bool exists = hasCardAt(cards, index);
        cardSprites_[index]->setVisible(exists);
        if (exists) cardSprites_[index]->setFrame(filenameFromCard(cards[index]));
    }
    selectionSprite_->setVisible(selectedIndex_.has_value());
    if (selectedIndex_) selectionSprite_->setPosition(cardSprites_[*selectedIndex_]->position());
}

void SetUpCardSprite::updateIcons() {
    for (std::size_t row = 0; row < iconSprites_.size(); ++row) {
        const auto hand = handOfRow(cards, row);
        iconSprites_[row]->setVisible(hand.has_value());
        if (hand) iconSprites_[row]->setFrame(filenameFromResult(*hand));
    }
}

void SetUpCardSprite::updateCursor() {
    // The cursor points into the menu and so goes when the menu is hidden. The count is tested
    // first, so that only a full hand is asked for its natural.
    cursorSprite_->setVisible(buttonMenu_->isVisible() && poker::isThirteenCards(cards) &&
                              Poker::getNaturalType(cards) != NaturalType::NO_NATURAL);
}

void SetUpCardSprite::setUpDeclareNatural() {
    setButtonsVisible(false);
    pop<DeclareNaturalSprite>(Tag::DeclareNatural,
                              [this](Popup& popup, int button) { onDeclareNaturalButton(popup, button); });
}

void SetUpCardSprite::onDeclareNaturalButton(Popup& declaration, int button) {
    if (button == DeclareNaturalSprite::kBack) return returnToCards(declaration);

    const NaturalType natural = DeclareNaturalSprite::naturalFromTag(button);
    // The claim is checked against the cards as they lie now. A false one only raises a notice and
    // leaves the declaration open, so the user can choose again or go back.
    if (poker::isThirteenCards(cards) && Poker::isNatural(cards, natural)) {
        returnToCards(declaration);
        handBack(natural);
    } else {
        popNotice(Tag::Alert, translated("The combination of card is not a natural."));
    }
}

void SetUpCardSprite::setUpUsers() {
    setButtonsVisible(false);
    pop<UsersSprite>(Tag::Users, [this](Popup& popup, int) { returnToCards(popup); });
}

void SetUpCardSprite::setButtonsVisible(bool visible) {
    buttonMenu_->setVisible(visible);
    // Has to follow the change above, because the cursor's state is worked out from the menu's
    // visibility.
    updateCursor();
}

void SetUpCardSprite::returnToCards(Popup& popup) {
    closeLayer(popup, [this] { setButtonsVisible(true); });
}

void SetUpCardSprite::onTimeout() {
    AudioManager::getInstance().playEffect(kClickSound);
    handBack(NaturalType::NO_NATURAL);
}

void SetUpCardSprite::handBack(NaturalType natural) {
    // The exchange sets the flag and yields its old value, so the first call goes on and later
    // ones stop here, such as the countdown running out after next was pressed. The natural is
    // stored before the report, since the owner reads it from there on.
    if (std::exchange(handedBack_, true)) return;
    declaredNatural = natural;
    report();
}

}  // namespace sanvoria
