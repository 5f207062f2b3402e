// What the table screen does in each state of a deal.

#include <algorithm>
#include <utility>

#include "game/platform/payment_manager.h"
#include "game/store/ad_manager.h"
#include "game/table_screen/game_scene.h"
#include "game/table_screen/widgets/progress_sprite.h"
#include "rules/house_rules.h"

namespace sanvoria {
namespace {

constexpr int kLastDeal = poker::kDealsPerGame - 1;

}  // namespace

// Runs for every announced state, and the same state may come more than once. The handlers
// therefore have to bear repetition, and things that must happen once per deal are guarded by
// members such as betTimerStarted_ and bankerHand_.
void GameScene::onGameUpdated() {
    const Seat* own = client_.playerSession();
    // Keeps the user's balance for as long as he is seated and yields the one seen at the last
    // update. If he has lost his seat and that balance was below the minimum bet, say 60 where 100
    // is needed, he is told that he is out of chips. The next update finds no remembered balance,
    // so he is told once.
    const auto lastSeen = std::exchange(seatedChips_, own ? std::optional(own->balance) : std::nullopt);
    if (!own && lastSeen && *lastSeen < game_.tableScheme.minBet) popOutOfChips();

    // A new index clears the table even if the states between the deals were never seen here, as
    // after a time in the background. The other test relies on the declared order of the states
    // from WAIT_PLAYER to SHUFFLE.
    const bool isAnotherDeal = std::exchange(shownDeal_, game_.game_index) != game_.game_index;
    const bool isBetweenDeals = game_.state >= State::WAIT_PLAYER && game_.state <= State::SHUFFLE;
    if (isAnotherDeal || isBetweenDeals) clearDeal();

    switch (game_.state) {
        case State::START:
        case State::WAIT_OTHER_PLAYERS: updateScreen(); break;
        case State::WAIT_PLAYER: onWaitPlayer(); break;
        case State::SHUFFLE: onShuffle(); break;
        case State::WAIT_BET: onWaitBet(); break;
        case State::SET_UP_CARD: onSetUpCard(); break;
        case State::CLOSE_BANKER: onCloseBanker(); break;
        case State::OPEN_BANKER: onOpenBanker(); break;
        case State::OPEN_PLAYER: onOpenPlayer(); break;
        case State::SHOW_RESULT: onShowResult(); break;
        case State::SETTLE_AMOUNT: onSettleAmount(); break;
        default: break;  // The other states leave the table as it is.
    }
    // A countdown that has just been set up shows the table's time from its first frame.
    catchUpCountdown();
}

// Takes away what the last deal left on the screen. It can run several times between two deals, so
// each step has to do no harm when there is nothing to remove. Clearing betTimerStarted_ is what
// lets askForBet start a countdown again.
void GameScene::clearDeal() {
    endBetting();
    closeSetUpCardLayerIfNeeded();
    removeProgressSprite();
    savedProgress_ = {};
    betTimerStarted_ = false;
    for (PlayerSprite* panel : playerSprites_) panel->hideBet();
}

void GameScene::endBetting() {
    removeChipMenu();
    closeBuyIn();
    // A word about the bet would be out of place once the betting is over, behind the cards or in a later
    // deal.
    removeLayer(Tag::Alert);
}

void GameScene::onWaitPlayer() {
    PaymentManager::getInstance().hideBanner();
    setFansVisible(false);
    updateScreen();
    showSeatSelection(/*voice=*/true);
}

void GameScene::onShuffle() {
    PaymentManager::getInstance().hideBanner();
    setFansVisible(false);
    updateScreen();
    removeInfo();
}

// A user without a seat in the deal sees the time left, one who has confirmed his bet gets the
// banner, and one who has yet to bet gets the chip menu and his own countdown.
void GameScene::onWaitBet() {
    setFansVisible(false);
    const Seat* own = client_.playerSession();
    if (!own) {
        withdrawBanner();
        removeChipMenu();
        showTimeLeft();
    } else if (own->state == Seat::State::BET_CONFIRMED) {
        removeChipMenu();
        showBanner();
    } else {
        askForBet();
    }

    updateScreen();
    updateChipMenu();
    // The banker places no bet, so the place for it is hidden.
    for (const SeatView& view : seatViews()) view.bet.setVisible(!view.isBanker);
}

void GameScene::askForBet() {
    withdrawBanner();
    // Tested before the menu is set up, so the voice speaks when the menu first appears and not at
    // each repeated WAIT_BET.
    if (!chipMenu_) audio_.playVoiceOver(userIsBanker() ? "confirm_your_buy_in.mp3" : "place_bet.mp3");
    setUpChipMenu();

    // One countdown for each deal. A second call would attach another timeout to it.
    if (std::exchange(betTimerStarted_, true)) return;
    setUpProgressSprite(poker::kBetting.seconds, 0);
    // It goes with the countdown, so it cannot strike in a later deal.
    progressSprite_->whenRunOut([this] { onBetTimeout(); });
}

// The state is looked at again because the table may have moved on by the time the countdown runs
// out. A bet of zero is not confirmed, nor one for which the service has already had time to act.
void GameScene::onBetTimeout() {
    const Seat* own = client_.playerSession();
    if (game_.state == State::WAIT_BET && own && own->bet > 0 && !serviceHasPlayedForUser()) {
        // A bet below the minimum is raised to it: 30 becomes 50 where 50 is the least.
        confirmBet(std::max(own->bet, game_.tableScheme.minBet));
    }
}

// A player whose cards are not set up yet is asked to arrange them. For the others the table shows
// closed hands and, where there is time left, a countdown.
void GameScene::onSetUpCard() {
    withdrawBanner();
    endBetting();
    updateScreen();

    const Seat* own = client_.playerSession();
    if (own && own->state != Seat::State::CARDS_SET_UP) return askForArrangement();

    // Comes before the countdowns below, since it removes the one that is there.
    onCloseBanker();
    if (!own) {
        showTimeLeft();
    } else if (savedProgress_.elapsed < static_cast<float>(savedProgress_.target)) {
        // A player who is done early goes on with the saved time from where it stood, not from the
        // start.
        setUpProgressSprite(savedProgress_.target, savedProgress_.elapsed);
    }
}

void GameScene::askForArrangement() {
    // A repeated state must not build the layer anew over the cards the user is arranging.
    if (isOpen(Tag::SetUpCard)) return;
    // If he is reading the result or the leaderboard, the flag makes onPopupRemoved call
    // onSetUpCard again, provided the state still lasts. Until then, as when the time for
    // arranging is already over, he sees the closed hands.
    arrangementWaits_ = userIsReading();
    if (arrangementWaits_ || client_.phaseAge() >= static_cast<float>(poker::kArranging.seconds)) {
        return onCloseBanker();
    }
    requestBanner();
    // The card layer has a countdown of its own.
    removeProgressSprite();

    after(0.5, [this] { audio_.playVoiceOver("set_up_your_cards.mp3"); });
    savedProgress_ = {};
    setUpSetUpCard();
}

// Serves as a state of its own and as the view of SET_UP_CARD for anyone who is not arranging
// cards. Setting the banker's hand to Closed is what allows openBankerHand to play the opening
// later.
void GameScene::onCloseBanker() {
    endBetting();
    showBanner();
    updateScreen();
    removeProgressSprite();
    updateCards();
    setFansVisible(true);
    bankerHand_ = BankerHand::Closed;

    for (const SeatView& view : seatViews()) {
        view.bet.setVisible(false);
        // The bet moves from its place on the table to the seat's panel, to stay visible beside
        // the cards.
        if (!view.isBanker) view.panel.setBet(view.seat.bet);
        view.fan.setBar(CardSprite::Bar::NO_BAR);
        view.fan.setState(CardSprite::State::FACE_DOWN);
        // A seat stays at BET_CONFIRMED until its cards are set up, so here that state means that
        // the player is still busy with them.
        const bool isStillArranging = view.seat.state == Seat::State::BET_CONFIRMED;
        view.fan.thinkingSprite->setVisible(isStillArranging);
    }
}

void GameScene::onOpenBanker() {
    closeSetUpCardLayerIfNeeded();
    updateScreen();
    for (CardSprite* fan : fanSprites_) fan->thinkingSprite->setVisible(false);
    openBankerHand(/*announced=*/true);
}

// The banker's hand goes from Closed through Opening to Open. An announced opening is played only
// from Closed, so a repeated state does not start it again. An unannounced one shows the result at
// once from Closed or Opening, and does nothing once the hand is Open.
void GameScene::openBankerHand(bool announced) {
    const Seat* banker = game_.banker();
    if (!banker) return;
    CardSprite& fan = seatView(game_.banker_position).fan;
    if (!announced) {
        // Also when the opening has not ended yet, as after a time in the background.
        if (std::exchange(bankerHand_, BankerHand::Open) == BankerHand::Open) return;
        return fan.showOpened(banker->natural_type, banker->is_mis_set, banker->cards);
    }
    if (bankerHand_ != BankerHand::Closed) return;
    bankerHand_ = BankerHand::Opening;
    // A natural is looked at first, so a hand that has one is never opened as mis-set.
    if (banker->natural_type != poker::NaturalType::NO_NATURAL) {
        return fan.openNaturalType(banker->natural_type, banker->cards);
    }
    if (banker->is_mis_set) return fan.openMisSet(banker->cards);
    fan.openCards(banker->cards);
}

void GameScene::showOpenedHands() {
    if (game_.state <= State::OPEN_BANKER) return;
    // A screen that has not seen the banker's opening shows his hand at once.
    openBankerHand(/*announced=*/false);
    const auto shown =
        game_.state < State::SHOW_RESULT ? CardSprite::State::HAND_TYPES : CardSprite::State::SCORES;
    // The banker is left out because openBankerHand has already dealt with his hand.
    for (const SeatView& view : seatViews()) {
        if (view.isBanker) continue;
        view.fan.setState(shown);
        if (view.seat.is_mis_set) {
            view.fan.setBar(CardSprite::Bar::MIS_SET_BAR);
        } else {
            view.fan.setNaturalType(view.seat.natural_type);
        }
    }
}

void GameScene::onOpenPlayer() {
    updateScreen();
    audio_.playEffect("the_Correct_Answer_03.mp3");
    setFansVisible(true);
    showOpenedHands();
}

void GameScene::onShowResult() {
    updateScreen();
    audio_.playEffect("the_Correct_Answer_01.mp3");
    setFansVisible(true);
    showOpenedHands();

    for (const SeatView& view : seatViews()) {
        view.panel.setAmountWon(view.seat.amount_won, /*animated=*/true);
        view.panel.setBorderVisible(view.seat.amount_won > 0);
    }
}

void GameScene::onSettleAmount() {
    ADManager::getInstance().checkAndLoadVideoAds();
    updateScreen();
    audio_.playEffect("marlune-PokerChipsThrowLong01.mp3");

    for (const SeatView& view : seatViews()) {
        view.panel.hideAmountWon();
        view.panel.setBalance(view.seat.balance, /*animated=*/true);
    }
    // The next deal's betting needs a new countdown.
    betTimerStarted_ = false;

    // The index starts at zero, so this is the last deal of the game. endGame itself ignores a
    // repeated call while the result is shown or waiting.
    if (game_.game_index == kLastDeal) endGame();
}

}  // namespace sanvoria
