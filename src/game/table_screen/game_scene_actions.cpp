// What the user does at the table: sit, bet, buy in and arrange. Each action shows at once and is then sent;
// when the service cannot be reached, it is taken back.

#include <utility>

#include "game/core/translation.h"
#include "game/platform/payment_manager.h"
#include "game/table_screen/game_scene.h"
#include "game/table_screen/widgets/buy_in_popup.h"
#include "game/table_screen/widgets/chip_menu_sprite.h"
#include "game/table_screen/widgets/set_up_card_sprite.h"

namespace sanvoria {

// Sitting down.

void GameScene::onPlayerButton(int screenSeat, int button) {
    // Seats are offered only to a user who has none, and who therefore sees the table unturned.
    if (button == PlayerSprite::kSitButton) return sit(screenSeat);

    const int userID = playerSprites_[screenSeat]->userID;
    // An unoccupied seat has the id 0 as well, so a lookup of 0 could match one; the second test
    // keeps its empty player from popping up.
    if (const Seat* seat = client_.playerSessionFromPlayerID(userID); seat && userID != 0)
        popPlayer(seat->user);
}

// Too few chips for the least buy-in end this before anything changes. Otherwise the client's copy
// is seated first, and undoSit() reverses that if the request is refused or fails.
void GameScene::sit(int position) {
    if (user_.balance < game_.tableScheme.minBuyIn) return popNotEnoughBalance();
    client_.sit(position, &user_);
    performSitOnline(position);
}

void GameScene::onPlayerSit() {
    updateInfo();
    updatePlayers();
}

void GameScene::requestAtTable(std::string_view event, RetriedRequest::Steps steps) {
    // Apart from a seat's, the only refusal is that the table has closed, which it does for good: nothing is
    // tried again.
    if (!steps.refused) steps.refused = [this](int) { popTableClosed(); };
    request(event, steps);
}

void GameScene::performSitOnline(int position) {
    requestAtTable(ChinesePokerManager::ON_PLAYER_SIT_ONLINE,
                   {.send = [this, position] { client_.sitOnline(position, &user_); },
                    .refused =
                        [this, position](int reason) {
                            // Whatever the reason, the seat is given back before a popup explains
                            // it. A closed table is told apart first, because this handler
                            // replaces the default one of requestAtTable(); any reason left after
                            // kNotEnoughChips is shown as an occupied seat.
                            undoSit(position);
                            if (reason == ChinesePokerManager::kTableClosed) return popTableClosed();
                            reason == ChinesePokerManager::kNotEnoughChips ? popNotEnoughBalance()
                                                                           : popPositionOccupied();
                        },
                    .failed =
                        [this, position] {
                            undoSit(position);
                            popNetworkProblem();
                        }});
}

void GameScene::undoSit(int position) {
    client_.up(&user_);
    // The user may have been queued behind a robot rather than seated. The entry is cleared only
    // while it still holds his id, so that somebody else who waits there keeps his place.
    if (Seat& seat = *game_.seatAt(position); seat.waitingUserID == user_.player_id) {
        seat.waitingUserID = 0;
        seat.waitingUserName.clear();
    }
    updatePlayers();
    updateInfo();
}

// Betting.

void GameScene::setUpChipMenu() {
    const Seat* own = client_.playerSession();
    // Does nothing when the menu is already up or the user has no seat, so callers need not check
    // either.
    if (chipMenu_ || !own) return;
    chipMenu_ = &add<ChipMenuSprite>(barPlacement(), game_.tableScheme, own->balance, tableIndex_);
    chipMenu_->setCallbackFunc([this](int button) { onChipMenuButton(button); });
}

void GameScene::updateChipMenu() {
    if (const Seat* own = client_.playerSession(); own && chipMenu_) {
        chipMenu_->setBetInfo(own->bet, game_.tableScheme.maxBet, own->balance, userIsBanker());
    }
}

void GameScene::removeChipMenu() {
    // The pointer becomes null before the node goes, since setUpChipMenu() and updateChipMenu()
    // take a non-null pointer for a menu on screen.
    if (chipMenu_) std::exchange(chipMenu_, nullptr)->removeFromParent();
}

void GameScene::onChipMenuButton(int button) {
    switch (button) {
        case ChipMenuSprite::kReset: audio_.playEffect("Wrong.mp3"); return client_.resetBet(user_.player_id);
        case ChipMenuSprite::kConfirm: audio_.playEffect(kClickSound); return onConfirmButton();
        case ChipMenuSprite::kBuyIn: audio_.playEffect(kClickSound); return popBuyIn();
        // Any other button is an index into the scheme's chips: button 2 adds the third one. An
        // index outside the list, even a negative one, makes at() throw instead of reading past
        // the end.
        default:
            audio_.playEffect("marlune-PokerChipsThrowShort01.mp3");
            return client_.addBet(user_.player_id,
                                  game_.tableScheme.chips.at(static_cast<std::size_t>(button)));
    }
}

// The banker places no bet, so he confirms 0 and skips the minimum. For the others, with a minimum
// of 100, a bet of 50 raises the alert, stays on the table and is not sent.
void GameScene::onConfirmButton() {
    const Seat* own = client_.playerSession();
    if (!own) return;
    if (userIsBanker()) return confirmBet(0);
    if (own->bet < game_.tableScheme.minBet) return setUpAlert(translated("You haven't bet."));
    confirmBet(own->bet);
}

// The amount is passed on by value, so each attempt sends what was confirmed here, whatever
// happens to the seat meanwhile.
void GameScene::confirmBet(std::int64_t bet) {
    client_.confirmBet(user_.player_id, bet);
    performConfirmBet(user_.player_id, bet);
}

void GameScene::performConfirmBet(int userID, std::int64_t bet) {
    requestAtTable(ChinesePokerManager::ON_BET_CONFIRMED_ONLINE,
                   {.send = [this, userID, bet] { client_.confirmBetOnline(userID, bet); },
                    .failed =
                        [this] {
                            undoBet();
                            popNetworkProblem();
                        }});
}

void GameScene::undoBet() {
    // Once the cards are dealt, the service has chosen the bet and there is no second try.
    Seat* own = client_.playerSession();
    if (!own || game_.state != State::WAIT_BET) return;
    // Back to an unconfirmed bet of zero: the user picks his chips anew instead of confirming the
    // old amount again.
    own->state = Seat::State::NO_ACTION;
    own->bet = 0;
    withdrawBanner();
    // The menu has to exist before it is updated, because updateChipMenu() skips a missing one.
    setUpChipMenu();
    updateChipMenu();
    updateScreen();
}

// Buying in.

void GameScene::popBuyIn() {
    PaymentManager::getInstance().hideBanner();
    auto* dialog = pop<BuyInPopup>(Tag::BuyIn, [this](BuyInPopup& popup, int button) {
        closeLayer(popup);
        if (button == BuyInPopup::kBuyIn) buyIn(popup.buyInAmount);
    });
    if (!dialog) return;
    dialog->setTableSchemeAndUserBalance(game_.tableScheme, user_.balance);
    // The popup takes over the target and elapsed time of the table's countdown. With 12 of 30
    // seconds gone it starts at 12, not at 0.
    if (progressSprite_) dialog->showCountdown(progressSprite_->target, progressSprite_->elapsed);
}

void GameScene::buyIn(std::int64_t balance) {
    const Seat* own = client_.playerSession();
    if (!own) return;
    // Must come before adjustBalanceTo(), which overwrites the seat's balance. Going from 400 to
    // 1000, the request has to remember 400 for its failure step; in the other order it would
    // remember 1000 and restore nothing.
    performAdjustBalanceTo(user_.player_id, own->balance, balance);
    adjustBalanceTo(balance);
}

// Serves both the new amount and the return to the old one. The chip menu is refreshed too, as the
// balance is among the values it is given.
void GameScene::adjustBalanceTo(std::int64_t balance) {
    client_.adjustBalanceTo(user_.player_id, balance);
    updatePlayers();
    updateChipMenu();
}

void GameScene::performAdjustBalanceTo(int userID, std::int64_t oldBalance, std::int64_t newBalance) {
    requestAtTable(ChinesePokerManager::ON_BALANCE_ADJUSTED_ONLINE,
                   {.send = [this, userID, newBalance] { client_.adjustBalanceToOnline(userID, newBalance); },
                    .failed =
                        [this, oldBalance] {
                            // This takes the buy-in back too, or the total win would be wrong.
                            adjustBalanceTo(oldBalance);
                            popNetworkProblem();
                        }});
}

// Arranging.

void GameScene::setUpSetUpCard() {
    auto* layer = pop<SetUpCardSprite>({Tag::SetUpCard, PopupSlot::kUsualZ, SetUpCardSprite::fittingScale()},
                                       [this](SetUpCardSprite& popup, int) { onSetUpCardButton(popup); });
    // Either may be missing: the popup may not open, and the user may have no seat. The layer gets
    // its cards only when both are there.
    if (const Seat* own = client_.playerSession(); own && layer) layer->setCards(own->cards);
}

void GameScene::onSetUpCardButton(SetUpCardSprite& layer) {
    // Read before the layer closes, because the countdown belongs to it.
    savedProgress_ = {layer.progressSprite->elapsed, layer.progressSprite->target};
    closeLayer(layer);
    // Cards handed in after the phase has ended, or once the service has arranged them for the
    // user, are dropped: neither the client's copy nor the service gets them.
    if (game_.state != State::SET_UP_CARD || serviceHasPlayedForUser()) return;
    client_.setUpCards(user_.player_id, layer.declaredNatural, layer.cards);
    performSetUpCards(user_.player_id, layer.declaredNatural, layer.cards);
}

// The send step keeps its own copy of the cards, since a later attempt may run when the layer they
// came from is gone. A failure only shows the warning; the arrangement stays in the client's copy.
void GameScene::performSetUpCards(int userID, poker::NaturalType natural, const poker::CardList& cards) {
    requestAtTable(
        ChinesePokerManager::ON_CARDS_SET_UP_ONLINE,
        {.send = [this, userID, natural, cards] { client_.setUpCardsOnline(userID, natural, cards); },
         .failed = [this] { popNetworkProblem(); }});
}

}  // namespace sanvoria
