// Linking a Facebook or Apple account from the profile popup, which closes when it has worked.

#include "game/core/audio_manager.h"
#include "game/core/translation.h"
#include "game/platform/payment_manager.h"
#include "game/popups/profile_sprite.h"
#include "game/web/web_player_manager.h"

namespace sanvoria {

// The log-in buttons only start the platform's log-in, and its result arrives in these callbacks.
// They capture this popup, so the subscriptions are handed to hold. A log-in that did not succeed
// changes nothing on the screen.
void ProfileSprite::listenForLogIns() {
    auto& platform = PaymentManager::getInstance();
    hold(engine::Subscription(platform.onFacebookLoggedInCallback.hold([this](bool loggedIn) {
        if (loggedIn) performAssociate(SocialAccount::facebook(), [this] { performDownloadAvatar(); });
    })));
    hold(engine::Subscription(platform.onAppleLoggedInCallback.hold([this](bool loggedIn) {
        if (loggedIn) performAssociate(SocialAccount::apple(), [this] { leave(); });
    })));
}

// On success the spinner is left turning for the linked step, which must end it: leave does so at
// once, while performDownloadAvatar does so when the download ends. A refusal or a failure hides
// it here.
void ProfileSprite::performAssociate(const SocialAccount& account, std::function<void()> linked) {
    showSpinner();
    request(WebPlayerManager::ON_SOCIAL_ACCOUNT_ASSOCIATED, {.send = [account] { account.associate(); },
                                                             .done = std::move(linked),
                                                             .refused = [this](int) { popConflictAccount(); },
                                                             .failed = [this] { popNetworkProblem(); }});
}

// The popup closes only once the picture is there.
void ProfileSprite::performDownloadAvatar() {
    download_.start(player_.picture_url, AvatarView::kOwnPicture,
                    [this](bool succeeded) { succeeded ? leave() : popNetworkProblem(); });
}

void ProfileSprite::popConflictAccount() {
    hideSpinner();
    popNotice(Tag::Refusal, translated("Conflict account message"));
}

// Reports the same number as the back button, so the owner needs no separate case for a finished
// link.
void ProfileSprite::leave() {
    hideSpinner();
    AudioManager::getInstance().playEffect(kClickSound);
    report(kBack);
}

}  // namespace sanvoria
