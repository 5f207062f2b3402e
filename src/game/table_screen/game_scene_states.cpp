// What the table screen does in each state of a deal.

#include <algorithm>

#include "game/platform/payment_manager.h"
#include "game/store/ad_manager.h"
#include "game/table_screen/game_scene.h"
#include "game/table_screen/widgets/set_up_card_sprite.h"

namespace sanvoria {
namespace {

constexpr int kBetSeconds = 30;
constexpr int kLastDeal = 11;

}  // namespace

void GameScene::onGameUpdated() {
    switch (game_.state) {
        case State::START: return updateScreen();
        case State::WAIT_PLAYER: return onWaitPlayer();
        case State::WAIT_OTHER_PLAYERS: return onWaitOtherPlayers();
        case State::SHUFFLE: return onShuffle();
        case State::WAIT_BET: return onWaitBet();
        case State::SET_UP_CARD: return onSetUpCard();
        case State::CLOSE_BANKER: return onCloseBanker();
        case State::OPEN_BANKER: return onOpenBanker();
        case State::OPEN_PLAYER: return onOpenPlayer();
        case State::SHOW_RESULT: return onShowResult();
        case State::SETTLE_AMOUNT: return onSettleAmount();
        default: return;  // The other states leave the table as it is.
    }
}

void GameScene::onWaitPlayer() {
    PaymentManager::getInstance().hideBanner();
    setFansVisible(false);
    closeSetUpCardLayerIfNeeded();
    removeProgressSprite();
    updateScreen();
    removeChipMenu();
    showSeatSelection(/*voice=*/true);
}

void GameScene::onWaitOtherPlayers() {
    removeProgressSprite();
    updateScreen();
}

void GameScene::onShuffle() {
    PaymentManager::getInstance().hideBanner();
    setFansVisible(false);
    updateScreen();
    removeInfo();
    betTimerStarted_ = false;
}

void GameScene::onWaitBet() {
    setFansVisible(false);
    const Seat* own = client_.playerSession();
    if (!own) {
        withdrawBanner();
        showSeatSelection(/*voice=*/false);
        removeChipMenu();
        showTimeLeft(kBetSeconds);
    } else if (own->state == Seat::State::BET_CONFIRMED) {
        removeChipMenu();
        showBanner();
    } else {
        askForBet();
    }

    updateScreen();
    updateChipMenu();
    for (const SeatView& view : seatViews()) view.bet.setVisible(!view.isBanker);
}

void GameScene::askForBet() {
    withdrawBanner();
    if (!chipMenu_) audio_.playVoiceOver(userIsBanker() ? "confirm_your_buy_in.mp3" : "place_bet.mp3");
    setUpChipMenu();

    if (std::exchange(betTimerStarted_, true)) return;
    after(kBetSeconds, [this] { onBetTimeout(); });
    setUpProgressSprite(kBetSeconds, 0);
}

void GameScene::onBetTimeout() {
    const Seat* own = client_.playerSession();
    if (game_.state == State::WAIT_BET && own && own->bet > 0) {
        confirmBet(std::max(own->bet, game_.tableScheme.minBet));
    }
}

void GameScene::onSetUpCard() {
    withdrawBanner();
    removeChipMenu();
    closeBuyIn();
    updateScreen();

    const Seat* own = client_.playerSession();
    if (own && own->state != Seat::State::CARDS_SET_UP) return askForArrangement();

    onCloseBanker();
    if (!own) {
        showTimeLeft(SetUpCardSprite::kSeconds);
    } else if (savedProgress_.elapsed < static_cast<float>(savedProgress_.target)) {
        setUpProgressSprite(savedProgress_.target, savedProgress_.elapsed);
    }
}

void GameScene::askForArrangement() {
    requestBanner();
    removeProgressSprite();
    if (isOpen(Tag::SetUpCard)) return;

    after(0.5, [this] { audio_.playVoiceOver("set_up_your_cards.mp3"); });
    savedProgress_ = {};
    setUpSetUpCard();
}

void GameScene::onCloseBanker() {
    showBanner();
    updateScreen();
    removeProgressSprite();
    updateCards();
    setFansVisible(true);

    for (const SeatView& view : seatViews()) {
        view.bet.setVisible(false);
        if (!view.isBanker) view.panel.setBet(view.seat.bet);
        view.fan.setBar(CardSprite::Bar::NO_BAR);
        view.fan.setState(CardSprite::State::FACE_DOWN);
        const bool isStillArranging = view.seat.state == Seat::State::BET_CONFIRMED;
        view.fan.thinkingSprite->setVisible(isStillArranging);
    }
}

void GameScene::onOpenBanker() {
    closeSetUpCardLayerIfNeeded();
    updateScreen();
    for (CardSprite* fan : fanSprites_) fan->thinkingSprite->setVisible(false);

    const Seat* banker = game_.banker();
    if (!banker) return;
    CardSprite& fan = seatView(game_.banker_position).fan;
    if (banker->natural_type != poker::NaturalType::NO_NATURAL) {
        fan.openNaturalType(banker->natural_type, banker->cards);
    } else if (banker->is_mis_set) {
        fan.openMisSet(banker->cards);
    } else {
        fan.openCards(banker->cards);
    }
}

void GameScene::onOpenPlayer() {
    updateScreen();
    audio_.playEffect("the_Correct_Answer_03.mp3");
    setFansVisible(true);

    for (const SeatView& view : seatViews()) {
        if (view.isBanker) continue;
        view.fan.setState(CardSprite::State::HAND_TYPES);
        if (view.seat.is_mis_set) {
            view.fan.setBar(CardSprite::Bar::MIS_SET_BAR);
        } else {
            view.fan.setNaturalType(view.seat.natural_type);
        }
    }
}

void GameScene::onShowResult() {
    updateScreen();
    audio_.playEffect("the_Correct_Answer_01.mp3");
    setFansVisible(true);

    for (const SeatView& view : seatViews()) {
        if (!view.isBanker) view.fan.setState(CardSprite::State::SCORES);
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
    betTimerStarted_ = false;

    // A result that is still open keeps its score: its button publishes what it shows.
    if (game_.game_index == kLastDeal && !isOpen(Tag::Result)) {
        setSessionScore();
        setUpResult();
    }
}

}  // namespace sanvoria
