// The avatar pages of the profile popup. The first page is free; the others are unlocked with chips.

#include <algorithm>
#include <array>
#include <cstdlib>

#include "game/core/audio_manager.h"
#include "game/core/player_manager.h"
#include "game/core/translation.h"
#include "game/core/web_request.h"
#include "game/platform/payment_manager.h"
#include "game/popups/avatar_unlock_manager.h"
#include "game/popups/profile_layout.h"
#include "game/popups/profile_sprite.h"
#include "game/widgets/popup_sprite.h"

namespace sanvoria {
namespace {

constexpr int kAvatarsPerPage = 15;

constexpr int kAvatarsPerPrice = 5;
// One price for each five avatars after the free ones, so these eleven cover 55 avatars. The
// lookup uses at(), which throws for an avatar beyond them.
constexpr std::array<std::int64_t, 11> kPrices{1'000'000,           10'000'000,         100'000'000,
                                               1'000'000'000,       10'000'000'000,     100'000'000'000,
                                               1'000'000'000'000,   10'000'000'000'000, 100'000'000'000'000,
                                               200'000'000'000'000, 400'000'000'000'000};

// Reads the bag afresh on each call, so a new unlock shows at the next updateScreen without any
// flag being kept here.
bool isLocked(int avatar) {
    const auto& unlocked = PlayerManager::getInstance().bag.unlocked_avatar_indices;
    return avatar >= Player::kFreeAvatars && std::ranges::find(unlocked, avatar) == unlocked.end();
}

engine::ButtonFaces avatarFaces(int avatar, bool chosen) {
    return {base::format(chosen ? "avatar%d_on.png" : "avatar%d.png", avatar)};
}

}  // namespace

void ProfileSprite::setUpAvatarMenus() {
    for (int first = 0; first < AvatarView::kAvatarCount; first += kAvatarsPerPage) {
        // Taken before the page is added, so it is the index that the page is about to get. The
        // first avatar page gets 1: its back button leads to 0, the profile page, and its "more"
        // button to 2.
        const std::size_t number = pages_.size();
        Widget& page = *pages_.emplace_back(&add<Widget>({}));
        // The last page may hold fewer than fifteen, and it gets no "more" button.
        const int end = std::min(first + kAvatarsPerPage, AvatarView::kAvatarCount);
        for (int avatar = first; avatar < end; ++avatar) addAvatarButton(page, avatar);

        std::vector buttons{pageButton(buttonFaces("back"), number - 1)};
        if (end < AvatarView::kAvatarCount)
            buttons.push_back(pageButton({"more_button_off.png"}, number + 1));
        page.addRow(std::move(buttons), kButtonGap, {.at = kBottomAt});
    }
}

void ProfileSprite::addAvatarButton(Widget& page, int avatar) {
    const auto& layout = kAvatarPagesLayout;
    // Avatar 20 is number 5 on its page, which gives row 1 and column 2, and so the point {140,
    // 160}. Subtracting 1 from the column centres the lines, which holds for three columns only.
    const auto [row, column] = std::div(avatar % kAvatarsPerPage, layout.columns);
    const engine::Point at{(column - 1) * layout.cell, layout.top - row * layout.cell};
    // Buttons and locks are appended in the order of avatar numbers, so that the number serves as
    // the index into both vectors. The button has no sound of its own because onAvatarButton plays
    // the click once it accepts the press.
    avatarToggles_.push_back(&page.addButton({.faces = avatarFaces(avatar, false),
                                              .onPress = [this, avatar] { onAvatarButton(avatar); },
                                              .sound = nullptr,
                                              .placement = {.at = at, .size = {layout.cell, layout.cell}}}));
    locks_.push_back(&page.addPicture("lock.png", {.at = at + layout.lock, .size = layout.lockSize, .z = 1}));
}

void ProfileSprite::updateAvatarButtons() {
    for (int avatar = 0; avatar < AvatarView::kAvatarCount; ++avatar) {
        avatarToggles_[avatar]->setFaces(avatarFaces(avatar, avatar == player_.avatar_index));
        locks_[avatar]->setVisible(isLocked(avatar));
    }
}

void ProfileSprite::onAvatarButton(int avatar) {
    // While the spinner turns, a press does nothing and makes no sound, so a second unlock cannot
    // be started on top of the first.
    if (isSpinning()) return;
    AudioManager::getInstance().playEffect(kClickSound);
    if (isLocked(avatar)) return popAskBuyAvatar(avatar);
    // The avatar mode stays as it is: while the user's picture is in use, the first page goes on
    // showing it and only the highlight here moves.
    player_.avatar_index = avatar;
    performSave();
}

void ProfileSprite::popAskBuyAvatar(int avatar) {
    // The integer division gives the price step: an avatar 6 places after the first locked one has
    // 6 / 5 = 1 and costs 10'000'000.
    const std::int64_t price = kPrices.at((avatar - Player::kFreeAvatars) / kAvatarsPerPrice);
    // Highlights the avatar in question while the user decides, without choosing it. The
    // updateScreen call after either answer sets the highlight by the player's avatar_index again.
    avatarToggles_[avatar]->setFaces(avatarFaces(avatar, true));
    popQuestion(Tag::AskBuyAvatar,
                translated("Do you confirm to unlock this avatar?", Utils::convertToDollar(price)),
                [this, avatar, price](PopupSprite& question, int button) {
                    closeLayer(question);
                    if (button == PopupSprite::kYes) buyAvatar(avatar, price);
                    updateScreen();
                });
}

void ProfileSprite::buyAvatar(int avatar, std::int64_t price) {
    // A balance equal to the price is enough. The spinner shown below stays until the outcome
    // reaches the listener in followUnlocks.
    if (price > player_.balance) return popNotEnoughChips();
    showSpinner();
    AvatarUnlockManager::getInstance().unlock(avatar, price);
    PaymentManager::getInstance().spendVirtualCurrency(base::format("avatar_%d", avatar), price);
}

void ProfileSprite::followUnlocks() {
    // An unlock that an earlier popup began goes on without it; this one waits for it too.
    if (AvatarUnlockManager::getInstance().isUnlocking()) showSpinner();
    listen(AvatarUnlockManager::ON_AVATAR_UNLOCKED, [this](const engine::Event& outcome) {
        // popNetworkProblem hides the spinner and redraws by itself, so the failing path can
        // return at once.
        if (outcome.result() != kSucceeded) return popNetworkProblem();
        hideSpinner();
        updateScreen();
    });
}

void ProfileSprite::popNotEnoughChips() {
    popNotice(Tag::Refusal, translated("Not enough chips to unlock"));
}

}  // namespace sanvoria
