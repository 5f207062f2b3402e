// What the table screen shows in every state: the seats, the info bar, the countdown and the ad banner.

#include <algorithm>
#include <utility>

#include "game/core/translation.h"
#include "game/platform/payment_manager.h"
#include "game/table_screen/game_scene.h"
#include "game/table_screen/table_layout.h"
#include "game/table_screen/widgets/buy_in_popup.h"
#include "game/table_screen/widgets/info_sprite.h"
#include "game/table_screen/widgets/progress_sprite.h"
#include "game/table_screen/widgets/set_up_card_sprite.h"
#include "rules/house_rules.h"

namespace sanvoria {
namespace {

// Panels are kept when their occupants change, so whatever the last player left on one has to be
// cleared by hand.
void showEmptySeat(PlayerSprite& panel) {
    panel.setName("");
    panel.setBalance(0, /*animated=*/false);
    panel.setAvatarIndex(AvatarView::kNoAvatar);
    panel.hideBet();
    panel.hideWaitingPlayer();
}

}  // namespace

// Turns the service's seat number into a place on the screen, counted from the user's own. With
// the user at 3, seat 3 gives (3 - 3 + 4) % 4 = 0, the bottom, and seat 0 gives (0 - 3 + 4) % 4 =
// 1, the left. Without the added kSeats the second would be -3 and no index at all.
int GameScene::uiIndexFromSessionIndex(int index) const {
    return (index - client_.getPlayerPosition() + kSeats) % kSeats;
}

// Gathers what belongs to one seat. The seat is numbered by the service but the sprites by screen
// place, so both numbers are needed here. The view refers to the live seat and sprites and is
// meant for a single pass, not for keeping. The index must be that of an existing seat, from 0 to
// 3.
GameScene::SeatView GameScene::seatView(int index) {
    const int screenSeat = uiIndexFromSessionIndex(index);
    return {.seat = *game_.seatAt(index),
            .isBanker = index == game_.banker_position,
            .screenSeat = screenSeat,
            .panel = *playerSprites_[screenSeat],
            .fan = *fanSprites_[screenSeat],
            .bet = *betSprites_[screenSeat]};
}

std::array<GameScene::SeatView, GameScene::kSeats> GameScene::seatViews() {
    return {seatView(0), seatView(1), seatView(2), seatView(3)};
}

// A table without a banker gives false, also for a user who is seated.
bool GameScene::userIsBanker() const {
    const Seat* banker = game_.banker();
    return banker && banker->user_id == user_.player_id;
}

// A user who waits for the next round is not on the table yet, but he has already chosen a seat
// and so does not count as watching.
bool GameScene::userIsWatching() const {
    return !client_.userIsOnTable() && !client_.userIsWaiting();
}

// Redraws what does not depend on the phase. The state handlers call it whenever a state is
// announced, also repeatedly, so nothing in it may add up from one call to the next.
void GameScene::updateScreen() {
    updateToolMenu();
    updatePlayers();
    updateBets();
    updateInfo();
    // The game index starts at zero, as kLastDeal shows, so the first deal is labelled 1.
    gameIndexLabel_->setText(
        base::format("%d/%d", Utils::sumTwoWithMinMax(game_.game_index, 1), poker::kDealsPerGame));
    // Short numbers are padded with zeros: table 57 reads ID:0057.
    gameIDLabel_->setText(base::format("ID:%04d", game_.id));
}

void GameScene::updateToolMenu() {
    // The range relies on the order in which the states are declared. The menu is hidden only from
    // a player who is in the deal, while watchers and waiting users keep it.
    const bool cardsAreDealt = game_.state >= State::SET_UP_CARD && game_.state <= State::WAIT_ALL_SETTLE;
    toolMenu_->setVisible(!(cardsAreDealt && client_.userIsOnTable() && !client_.userIsWaiting()));
}

void GameScene::updatePlayers() {
    bool somebodyMoved = false;
    for (const SeatView& view : seatViews()) {
        PlayerSprite& panel = view.panel;
        const bool isEmpty = view.seat.user_id == 0;
        // The exchange stores the new occupant and yields the old one, so a move is noticed once.
        // A seat that becomes empty counts too. The |= has no short cut, so every panel's ID is
        // brought up to date even after a first move was found, and one sound serves for all of
        // them.
        somebodyMoved |= std::exchange(panel.userID, view.seat.user_id) != view.seat.user_id;

        isEmpty ? showEmptySeat(panel) : showOccupant(view);
        // The top seat's badge makes way for the chat button where the screen brings the two together.
        const bool meetsChat =
            panel.leftBadgeMeets(kTableLayout.chatButtonOn(visible_), kTableLayout.chatButtonSize.width / 2);
        panel.setIsBanker(view.isBanker, /*rightSide=*/view.screenSeat == kLeftSeat || meetsChat);
        panel.setBorderVisible(false);
        // The button is offered to watchers alone, and for them a robot's seat is as good as an
        // empty one.
        userIsWatching() && (isEmpty || view.seat.is_robot) ? panel.showButton() : panel.hideButton();
    }
    if (somebodyMoved) audio_.playEffect("sit.mp3");
}

void GameScene::showOccupant(const SeatView& view) {
    PlayerSprite& panel = view.panel;
    Seat& seat = view.seat;
    panel.setName(seat.user.name);
    panel.setBalance(seat.balance, /*animated=*/false);
    panel.setAvatar(seat);
    seat.waitingUserName.empty() ? panel.hideWaitingPlayer() : panel.showWaitingPlayer(seat.waitingUserName);
    if (!seat.chatBubble.empty()) {
        // The bubble is taken out of the seat as it is shown. The next refresh finds an empty text
        // and does not show the same words again.
        panel.showMessage(std::exchange(seat.chatBubble, {}), /*rightSide=*/view.screenSeat == kRightSeat);
    }
}

void GameScene::updateBets() {
    for (const SeatView& view : seatViews()) {
        const Seat& seat = view.seat;
        const bool isTaken = seat.user_id != 0;
        const bool hasConfirmed = isTaken && seat.state == Seat::State::BET_CONFIRMED;
        // Another player's bet is his secret until he confirms it.
        const bool isThinking =
            isTaken && !hasConfirmed && game_.state == State::WAIT_BET && seat.user_id != user_.player_id;

        // An empty seat and a bet still kept secret are both passed on as 0. The user's own bet is
        // shown while he is still changing it.
        view.bet.setBet(isTaken && !isThinking ? seat.bet : 0);
        view.bet.tickSprite->setVisible(hasConfirmed);
        view.bet.thinkingSprite->setVisible(isThinking);
    }
}

void GameScene::updateCards() {
    for (const SeatView& view : seatViews()) {
        // An empty seat's fan is left untouched, so it keeps the cards it had.
        if (view.seat.user_id == 0) continue;
        view.fan.setCards(view.seat.cards);
        view.fan.setScore(view.seat.scores);
    }
}

// The bar is for those who are not playing. The voice stays silent here because this runs on every
// refresh; onWaitPlayer asks for it separately.
void GameScene::updateInfo() {
    if (client_.userIsOnTable()) {
        removeInfo();
    } else if (client_.userIsWaiting()) {
        showInfo(translated("You will be in on the next round."));
    } else {
        showSeatSelection(/*voice=*/false);
    }
}

void GameScene::setFansVisible(bool visible) {
    for (CardSprite* fan : fanSprites_) fan->setVisible(visible);
}

void GameScene::showMessage(const std::string& name, const std::string& text) {
    constexpr double kSeconds = 3;
    Widget& line = add<Widget>({.at = kWindowCentre + kTableLayout.guestMessage, .z = kControlZ});
    line.addPicture("short_center_message_dialog.png");
    line.addLabel(
        name + ":" + text,
        {.size = 28, .box = kTableLayout.guestMessageBox, .align = engine::Align::Left, .color = kYellow},
        {.at = kTableLayout.guestMessageText});
    line.after(kSeconds, [&line] { line.removeFromParent(); });
}

// The bar is made on first use and afterwards only given a new text, so repeated refreshes do not
// pile up bars.
void GameScene::showInfo(const std::string& text) {
    if (!infoSprite_) {
        infoSprite_ = &add<InfoSprite>(barPlacement());
        infoSprite_->setTableIndex(tableIndex_);
    }
    infoSprite_->setInfo(text);
}

void GameScene::removeInfo() {
    // The pointer is emptied before the bar goes, so the next showInfo makes a new one instead of
    // writing to a removed one.
    if (infoSprite_) std::exchange(infoSprite_, nullptr)->removeFromParent();
}

void GameScene::showSeatSelection(bool voice) {
    if (!userIsWatching()) return;
    showInfo(translated("Please choose your seat"));
    if (voice) audio_.playVoiceOver("choose_seat.mp3");
}

// A countdown that is already running wins and both arguments are then ignored. To start another,
// call removeProgressSprite first.
void GameScene::setUpProgressSprite(int target, float start) {
    if (progressSprite_) return;
    progressSprite_ = &add<ProgressSprite>({.at = visible_.centre()});
    progressSprite_->setTarget(target);
    progressSprite_->setProgress(start);
}

void GameScene::removeProgressSprite() {
    if (progressSprite_) std::exchange(progressSprite_, nullptr)->removeFromParent();
}

// Empty when the service's time is not known. The result can be zero or negative once the phase
// has overrun: if a phase lasted 20 seconds and 23 had passed, it would be -3. Every state other
// than WAIT_BET is measured as the arranging phase, so ask only during one of the two.
std::optional<int> GameScene::secondsLeftInPhase() const {
    const std::optional<int> into = client_.secondsIntoPhase();
    if (!into) return std::nullopt;
    const std::int64_t length =
        (game_.state == State::WAIT_BET ? poker::kBetting : poker::kArranging).seconds;
    return Utils::intFromInt64(length - *into);
}

// Tells whether the turn is old enough for the service to have acted in the user's place. The
// later of the two clocks counts, and an unknown service time counts as 0, which leaves the
// decision to the table's own clock.
bool GameScene::serviceHasPlayedForUser() const {
    const poker::TimedTurn turn = game_.state == State::WAIT_BET ? poker::kBetting : poker::kArranging;
    // The device's copy of the table may be old; the service's clock then knows better.
    const auto age = std::max(client_.phaseAge(), static_cast<float>(client_.secondsIntoPhase().value_or(0)));
    return age >= static_cast<float>(turn.servedSeconds());
}

void GameScene::showTimeLeft() {
    // A full countdown would be a guess.
    if (const auto left = secondsLeftInPhase(); left && *left > 0) setUpProgressSprite(*left, 0);
}

// Up to three countdowns can exist: the table's own, the card layer's, and the buy-in dialog's,
// which may have none. The casts hold only as long as each tag is used for that one type of popup.
void GameScene::catchUpCountdown() {
    if (progressSprite_) catchUp(*progressSprite_);
    if (auto* layer = static_cast<SetUpCardSprite*>(findPopup(Tag::SetUpCard)))
        catchUp(*layer->progressSprite);
    if (auto* dialog = static_cast<BuyInPopup*>(findPopup(Tag::BuyIn)); dialog && dialog->progressSprite) {
        catchUp(*dialog->progressSprite);
    }
}

void GameScene::catchUp(ProgressSprite& countdown) const {
    // The user's own countdowns began with the phase, on the table's clock, which may also be set back when
    // the service gives the phase back its time.
    if (client_.playerSession()) return countdown.setProgress(client_.phaseAge());
    const auto left = secondsLeftInPhase();
    if (!left) return;
    // Positive when the countdown shows too much time. With 2 seconds elapsed, 13 shown and 8
    // really left, the lag is 5, and moving on to 7 elapsed leaves 8.
    const float lag = countdown.secondsLeft() - static_cast<float>(*left);
    // Small differences are let be, since the service's time comes in whole seconds and the
    // countdown would jump at each update.
    if (std::abs(lag) <= ChinesePokerManager::kLongestLag) return;
    // If instead 20 seconds were left, the lag would be -7 and the elapsed time -5. A countdown
    // cannot start before its beginning, so it gets a new target.
    if (countdown.elapsed + lag >= 0) return countdown.setProgress(countdown.elapsed + lag);
    countdown.setTarget(*left);
}

// The flag keeps repeated states from requesting the banner again and again. It holds until
// withdrawBanner clears it.
void GameScene::showBanner() {
    if (client_.userIsOnTable() && !bannerShown_) requestBanner();
}

void GameScene::requestBanner() {
    // On a wide screen it would cover the user's own seat.
    if (Utils::is4To3()) return;
    PaymentManager::getInstance().showBanner(BannerType::TableBanner);
    bannerShown_ = true;
}

void GameScene::withdrawBanner() {
    // Without this, showBanner would take the banner to be still there and not bring it back.
    bannerShown_ = false;
    PaymentManager::getInstance().hideBanner();
}

}  // namespace sanvoria
