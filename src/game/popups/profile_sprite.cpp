/*
 * Builds the profile popup's first page and runs the cycle that its pages share. A change is
 * written straight into the session's player, performSave stores it and sets the changed flag, and
 * updateScreen redraws the widgets from the player. The pages lie on top of each other, and page_
 * picks the one that is visible. In the constructor updateScreen has to come last, as it uses
 * labels, menus and avatar buttons that the earlier steps create.
 */
#include "game/popups/profile_sprite.h"

#include "base/utf8.h"
#include "game/core/translation.h"
#include "game/platform/payment_manager.h"
#include "game/popups/profile_layout.h"
#include "game/web/picture_path.h"
#include "rules/house_rules.h"

namespace sanvoria {

ProfileSprite::ProfileSprite() {
    setUpBatchNodes();
    addTitle("profile_title.png");
    addFrame();

    // Has to be the first entry: page_ starts at 0, and the back button of the first avatar page
    // leads to index 0.
    Widget& page = *pages_.emplace_back(&add<Widget>({}));
    setUpLabels(page);
    setUpEditBox(page);
    setUpAvatar(page);
    setUpButtons(page);
    setUpMenu(page);
    setUpAvatarMenus();
    listenForLogIns();
    followUnlocks();
    updateScreen();
}

void ProfileSprite::setUpBatchNodes() {
    loadSheets({"avatars", "avatars_on"}, engine::PixelFormat::Rgb565);
    loadSheets({"profile", "spin"});
}

void ProfileSprite::setUpLabels(Widget& page) {
    page.addPicture(translatedPicture("your_name_title.png"), {.at = kProfileLayout.nameTitle});
    page.addPicture(translatedPicture("avatar_mode_title.png"), {.at = kProfileLayout.modeTitle});
    page.addPicture(translatedPicture("your_avatar_title.png"));
}

void ProfileSprite::setUpEditBox(Widget& page) {
    constexpr Placement kPlace{.at = kProfileLayout.nameBox};
    // The box is only a picture. The text is typed in the prompt that askForName opens when a
    // touch on it ends.
    page.addPicture("editbox.png", kPlace).setTouchHandler({.ended = [this](const engine::Touch&) {
        askForName();
    }});
    nameLabel_ = &page.addLabel("", {.size = 32, .box = kProfileLayout.nameText, .color = kLemon}, kPlace);
}

void ProfileSprite::setUpAvatar(Widget& page) {
    avatar_ = &page.add<AvatarView>({.at = kProfileLayout.avatar}, kProfileLayout.avatarSide);
    // Page 1 is the first avatar page. It does not exist yet at this point, which is fine because
    // the number is used only when the button is pressed.
    Button more = pageButton({"more_button_off.png"}, 1);
    more.placement = {.at = kProfileLayout.moreButton, .size = kSmallButtonSize};
    page.addButton(std::move(more));
}

void ProfileSprite::setUpButtons(Widget& page) {
    using enum Player::AvatarMode;
    // updateButtons addresses these two by position: 0 is the Facebook picture and 1 the numbered
    // avatar.
    modeMenu_ = &page.addRow({{buttonFaces("facebook"), [this] { setAvatarMode(FACEBOOK_AVATAR); }},
                              {translatedButtonFaces("system"), [this] { setAvatarMode(SYSTEM_AVATAR); }}},
                             kButtonGap, {.at = kProfileLayout.modeMenu});
}

void ProfileSprite::setUpMenu(Widget& page) {
    // No platform offers the Apple log-in yet, so its button only keeps its place.
    logInMenu_ = &page.addColumn({{.faces = translatedButtonFaces("facebook_log_in"),
                                   .onPress = [] { PaymentManager::getInstance().loginFacebook(); },
                                   .placement = {.scale = 0.7F}},
                                  {.faces = buttonFaces("sign_in_with_apple"),
                                   .onPress = [] { PaymentManager::getInstance().loginApple(); },
                                   .placement = {.scale = 0.7F, .hidden = true}}},
                                 kButtonGap, {.at = kMainActionAt});
    // Stands in the same place as the log-in buttons; updateScreen shows one or the other, never
    // both.
    linkedLabel_ = &page.addLabel(translated("You account has linked to facebook successfully."),
                                  {.size = 28, .box = kProfileLayout.linkedText}, {.at = kMainActionAt});
    page.addRow({reportingButton("back", kBack)}, 0, {.at = kBottomAt});
}

// The number must be a valid index into pages_: updateScreen shows the page that matches it, so a
// number past the end would hide them all.
Button ProfileSprite::pageButton(engine::ButtonFaces faces, std::size_t page) {
    return {std::move(faces), [this, page] {
                page_ = page;
                updateScreen();
            }};
}

// Takes everything from the player and page_, so it can follow any change, and it also wipes out
// temporary looks such as the highlight that popAskBuyAvatar sets.
void ProfileSprite::updateScreen() {
    for (std::size_t index = 0; index < pages_.size(); ++index) pages_[index]->setVisible(index == page_);
    nameLabel_->setText(player_.name);
    if (player_.avatar_mode == Player::AvatarMode::SYSTEM_AVATAR) {
        avatar_->setAvatarIndex(player_.avatar_index);
    } else {
        avatar_->setAvatarImage(picturePath(AvatarView::kOwnPicture));
    }
    updateAvatarButtons();
    updateButtons();

    // One linked account of either kind is enough to replace the log-in buttons with the notice.
    const bool isLinked = !player_.facebook_id.empty() || !player_.apple_id.empty();
    linkedLabel_->setVisible(isLinked);
    logInMenu_->setVisible(!isLinked);
}

void ProfileSprite::updateButtons() {
    const bool hasFacebook = !player_.facebook_id.empty();
    // Without a Facebook id the numbered avatar counts as chosen whatever the mode says: item 0
    // then gets its disabled face and item 1 is lit.
    const bool showsPicture = hasFacebook && player_.avatar_mode != Player::AvatarMode::SYSTEM_AVATAR;
    const auto lit = [](const engine::ButtonFaces& faces, bool on) {
        // A lit button gets the pressed picture as its normal face, which marks the current
        // choice.
        return on ? engine::ButtonFaces{faces.pressed} : faces;
    };
    modeMenu_->item(0).setFaces(hasFacebook ? lit(buttonFaces("facebook"), showsPicture)
                                            : engine::ButtonFaces{"facebook_button_disabled.png"});
    modeMenu_->item(1).setFaces(lit(translatedButtonFaces("system"), !showsPicture));
}

void ProfileSprite::askForName() {
    askForText(translated("Your name"), [this](const std::string& text) { onReceiveText(text); });
}

void ProfileSprite::onReceiveText(const std::string& text) {
    // An empty answer keeps the old name and saves nothing.
    if (text.empty()) return;
    // The limit counts bytes, not characters, so a plain substr could split a multi-byte character
    // and leave invalid text.
    player_.name = base::cutUtf8(text, poker::kMostNameBytes);
    performSave();
}

void ProfileSprite::setAvatarMode(Player::AvatarMode mode) {
    // updateButtons changes only the face of the Facebook button and does not disable the item, so
    // a press can still arrive here without a linked account.
    if (mode == Player::AvatarMode::FACEBOOK_AVATAR && player_.facebook_id.empty()) return;
    player_.avatar_mode = mode;
    performSave();
}

void ProfileSprite::performSave() {
    Session::getInstance().save();
    changed = true;
    updateScreen();
}

// The common end of failed unlocks, account links and picture downloads. The spinner goes first,
// since onAvatarButton ignores presses while it turns.
void ProfileSprite::popNetworkProblem() {
    hideSpinner();
    updateScreen();
    popNotice(Tag::NetworkProblem, translated("Network problem message"));
}

}  // namespace sanvoria
