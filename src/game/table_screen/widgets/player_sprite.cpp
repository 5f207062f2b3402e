/*
 * Builds one seat's panel from pictures, labels and two buttons, and afterwards shows, hides,
 * fills or moves those parts as the owner calls the setters. The constructor makes the lasting
 * parts once and keeps pointers to those that change later, so no setter has to test for a missing
 * part. Presses of either button go through one callback, which gets the button's number. Message
 * bubbles are the exception: each is made when asked for and takes itself away.
 */
#include "game/table_screen/widgets/player_sprite.h"

#include <cmath>

#include "game/core/translation.h"
#include "game/popups/seat_avatar.h"
#include "game/table_screen/widgets/short_amount.h"
#include "game/widgets/motions.h"

namespace sanvoria {
namespace {

using engine::Align;
using engine::VerticalAlign;

/// From the panel's centre.
constexpr struct PanelLayout {
    int avatarSide = 103;
    engine::Point avatar{0, -16};
    /// The banker's badge, on either side of the name.
    engine::Point leftBadge{-79, 58};
    engine::Point rightBadge{79, 58};
    engine::Point name{0, 55};
    engine::Size nameBox{111, 24};
    engine::Point balance{0, -93};
    /// The bet and the amount won, which take turns under the balance.
    engine::Point underBalance{0, -125};
    float amountHeight = 36;
    /// The bubble over the panel that names who waits for the seat, and its two arrows.
    engine::Point waitingBubble{0, 107};
    engine::Point waitingName{0, 109};
    engine::Point waitingUp{26, 81};
    engine::Point waitingDown{-26, 81};
    /// A message's bubble stands to the left of a panel on the right side, and to the right of the others.
    float messageLeftX = -133;
    float messageRightX = 188;
    float messageY = 107;
    /// From the bubble's centre.
    engine::Point messageText{-20, -3};
    engine::Size messageBox{420, 30};
} kLayout{};

constexpr double kMessageSeconds = 3;

constexpr TextStyle kNameStyle{
    .size = 24, .box = kLayout.nameBox, .verticalAlign = VerticalAlign::Top, .shadow = false};
constexpr TextStyle kMessageStyle{kNormalFont,        28,     kLayout.messageBox, Align::Left,
                                  VerticalAlign::Top, kYellow};

// The box is as wide as the window rather than the panel, so a long amount has room beyond the
// panel's edges.
constexpr TextStyle amountStyle(std::string_view font) {
    return {.font = font, .box = {kWindow.width, kLayout.amountHeight}};
}

}  // namespace

PlayerSprite::PlayerSprite() {
    addPicture("player_info.png");
    avatar_ = &add<AvatarView>({.at = kLayout.avatar}, kLayout.avatarSide, AvatarView::Cache::Refresh);
    borderSprite_ = &addPicture("player_info_border.png", {.hidden = true});
    bankerSprite_ = &addPicture(translatedPicture("banker.png"), {.at = kLayout.leftBadge, .hidden = true});
    setUpMenu();
    setUpWaitingBubble();
    setUpLabels();
}

void PlayerSprite::setUpMenu() {
    // A transparent picture stretched over the avatar's square takes the presses, so the picture
    // beneath can change without touching the button.
    addButton(
        {.faces = {"avatar_transparent.png"},
         .onPress = [this] { onButton(kAvatarButton); },
         .sound = nullptr,
         .placement = {.at = kLayout.avatar, .size = {kLayout.avatarSide, kLayout.avatarSide}, .z = 2}});
    sitButton_ = &addButton({.faces = buttonFaces("select"),
                             .onPress = [this] { onButton(kSitButton); },
                             .sound = nullptr,
                             .placement = {.at = kLayout.avatar, .z = 2, .hidden = true}});
    // One pulse lasts a second: half a second up to 1.2 times the size and half a second back. It
    // is started once here, so showing the button later need only change its visibility.
    sitButton_->run(
        engine::repeatForever(engine::sequence({engine::scaleTo(0.5, 1.2F), engine::scaleTo(0.5, 1)})));
}

void PlayerSprite::setUpWaitingBubble() {
    // The parts are created visible and then hidden together. The label has to be in the list
    // before that, because hideWaitingPlayer() switches off only what the list holds.
    waitingParts_ = {&addPicture("waiting_player_info.png", {.at = kLayout.waitingBubble}),
                     &addPicture("waiting_player_up.png", {.at = kLayout.waitingUp}),
                     &addPicture("waiting_player_down.png", {.at = kLayout.waitingDown})};
    waitingLabel_ = &addLabel("", kNameStyle, {.at = kLayout.waitingName});
    waitingParts_.push_back(waitingLabel_);
    hideWaitingPlayer();
}

void PlayerSprite::setUpLabels() {
    // Both labels start hidden at the same place, so nothing stands under the balance until a bet
    // or a win is set.
    const Placement underBalance{.at = kLayout.underBalance, .hidden = true};
    nameLabel_ = &addLabel("", kNameStyle, {.at = kLayout.name});
    balanceLabel_ = &add<AmountLabel>({.at = kLayout.balance}, amountStyle("fonts/balance.fnt"));
    betLabel_ = &addLabel("", amountStyle("fonts/bet.fnt"), underBalance);
    amountWonLabel_ = &addLabel("", amountStyle("fonts/bet.fnt"), underBalance);
}

void PlayerSprite::onButton(int button) const {
    // A panel without a callback ignores presses; calling an empty std::function would throw.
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
    // The badge is moved even when it is to be hidden, so a later call without a side shows it at
    // the place chosen last.
    bankerSprite_->setPosition(rightSide ? kLayout.rightBadge : kLayout.leftBadge);
    setIsBanker(isBanker);
}

bool PlayerSprite::leftBadgeMeets(engine::Point centre, float radius) const {
    // The badge's place is given in the panel's own space, so it is carried into the parent's
    // before it is compared with the centre. The left place is tested even while the badge stands
    // on the right or is hidden.
    const engine::Point apart = toParent().apply(kLayout.leftBadge) - centre;
    // The content size leaves out the panel's scale, hence the factor. A badge 40 wide on a panel
    // at scale 0.5 counts as a circle of radius 10; with a radius of 30 given, the two meet when
    // their centres are less than 40 apart, and merely touching at 40 does not count.
    const float badgeRadius = bankerSprite_->contentSize().width * scale().x / 2;
    return std::hypot(apart.x, apart.y) < badgeRadius + radius;
}

void PlayerSprite::setAvatar(const ChinesePokerPlayerSession& seat) {
    showSeatAvatar(*avatar_, seat);
}

void PlayerSprite::showWaitingPlayer(std::string_view name) {
    // The label stands for the whole bubble, since its parts are switched together. Returning here
    // also keeps repeated calls from starting the pop-in again; to show another name, hide the
    // bubble first.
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
    // Picture and text hang on a widget of their own, so they are placed and removed as one. A
    // second message within the three seconds gets a further bubble and leaves the first to its
    // own delay.
    auto& bubble =
        add<Widget>({.at = {rightSide ? kLayout.messageLeftX : kLayout.messageRightX, kLayout.messageY}});
    bubble.addPicture(rightSide ? "short_right_message_dialog.png" : "short_left_message_dialog.png");
    bubble.addLabel(text, kMessageStyle, {.at = kLayout.messageText});
    bubble.after(kMessageSeconds, [&bubble] { bubble.removeFromParent(); });
}

}  // namespace sanvoria
