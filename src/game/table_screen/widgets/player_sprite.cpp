#include "game/table_screen/widgets/player_sprite.h"

#include "game/core/translation.h"
#include "game/popups/seat_avatar.h"
#include "game/table_screen/widgets/short_amount.h"
#include "game/widgets/motions.h"

namespace sanvoria {
namespace {

using engine::Align;
using engine::VerticalAlign;

constexpr int kAvatarSide = 103;
constexpr engine::Point kAvatarAt{0, -16};
constexpr engine::Point kLeftBadgeAt{-79, 58};
constexpr engine::Point kRightBadgeAt{79, 58};
constexpr double kMessageSeconds = 3;

constexpr TextStyle kNameStyle{
    .size = 24, .box = {111, 24}, .verticalAlign = VerticalAlign::Top, .shadow = false};
constexpr TextStyle kMessageStyle{kNormalFont, 28, {420, 30}, Align::Left, VerticalAlign::Top, kYellow};

constexpr TextStyle amountStyle(std::string_view font) {
    return {.font = font, .box = {kWindow.width, 36}};
}

}  // namespace

PlayerSprite::PlayerSprite() {
    addPicture("player_info.png");
    avatar_ = &add<AvatarView>({.at = kAvatarAt}, kAvatarSide, AvatarView::Cache::Refresh);
    borderSprite_ = &addPicture("player_info_border.png", {.hidden = true});
    bankerSprite_ = &addPicture(translatedPicture("banker.png"), {.at = kLeftBadgeAt, .hidden = true});
    setUpMenu();
    setUpWaitingBubble();
    setUpLabels();
}

void PlayerSprite::setUpMenu() {
    addButton({.faces = {"avatar_transparent.png"},
               .onPress = [this] { onButton(kAvatarButton); },
               .sound = nullptr,
               .placement = {.at = kAvatarAt, .size = {kAvatarSide, kAvatarSide}, .z = 2}});
    sitButton_ = &addButton({.faces = buttonFaces("select"),
                             .onPress = [this] { onButton(kSitButton); },
                             .sound = nullptr,
                             .placement = {.at = kAvatarAt, .z = 2, .hidden = true}});
    sitButton_->run(
        engine::repeatForever(engine::sequence({engine::scaleTo(0.5, 1.2F), engine::scaleTo(0.5, 1)})));
}

void PlayerSprite::setUpWaitingBubble() {
    waitingParts_ = {&addPicture("waiting_player_info.png", {.at = {0, 107}}),
                     &addPicture("waiting_player_up.png", {.at = {26, 81}}),
                     &addPicture("waiting_player_down.png", {.at = {-26, 81}})};
    waitingLabel_ = &addLabel("", kNameStyle, {.at = {0, 109}});
    waitingParts_.push_back(waitingLabel_);
    hideWaitingPlayer();
}

void PlayerSprite::setUpLabels() {
    const Placement underBalance{.at = {0, -125}, .hidden = true};
    nameLabel_ = &addLabel("", kNameStyle, {.at = {0, 55}});
    balanceLabel_ = &add<AmountLabel>({.at = {0, -93}}, amountStyle("fonts/balance.fnt"));
    betLabel_ = &addLabel("", amountStyle("fonts/bet.fnt"), underBalance);
    amountWonLabel_ = &addLabel("", amountStyle("fonts/bet.fnt"), underBalance);
}

void PlayerSprite::onButton(int button) const {
    if (callback_) callback_(button);
}

void PlayerSprite::setBalance(std::int64_t amount, bool shortForm, bool animated) {
    balanceLabel_->setText(shortForm ? shortAmount(amount) : Utils::convertToDollar(amount, true), animated);
}

void PlayerSprite::setBet(std::int64_t amount) {
    betLabel_->setText(shortAmount(amount));
    showBet();
    hideAmountWon();
}

void PlayerSprite::setAmountWon(std::int64_t amount, bool animated) {
    amountWonLabel_->setText(shortAmount(amount, true));
    showAmountWon();
    hideBet();
    if (animated) popIn(*amountWonLabel_);
}

void PlayerSprite::setIsBanker(bool isBanker, bool rightSide) {
    bankerSprite_->setPosition(rightSide ? kRightBadgeAt : kLeftBadgeAt);
    setIsBanker(isBanker);
}

void PlayerSprite::setAvatar(const ChinesePokerPlayerSession& seat) {
    showSeatAvatar(*avatar_, seat);
}

void PlayerSprite::showWaitingPlayer(std::string_view name) {
    if (waitingLabel_->isVisible()) return;
    waitingLabel_->setText(name);
    for (engine::Node* part : waitingParts_) {
        part->setVisible(true);
        popIn(*part);
    }
}

void PlayerSprite::hideWaitingPlayer() {
    for (engine::Node* part : waitingParts_) part->setVisible(false);
}

void PlayerSprite::showMessage(std::string_view text, bool rightSide) {
    auto& bubble = add<Widget>({.at = {rightSide ? -133.0F : 188.0F, 107}});
    bubble.addPicture(rightSide ? "short_right_message_dialog.png" : "short_left_message_dialog.png");
    bubble.addLabel(text, kMessageStyle, {.at = {-20, -3}});
    bubble.after(kMessageSeconds, [&bubble] { bubble.removeFromParent(); });
}

}  // namespace sanvoria
