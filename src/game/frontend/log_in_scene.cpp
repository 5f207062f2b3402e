/*
 * Offers the ways to log in and leads each of them back to the start route, with the chosen way
 * noted in the session. A guest goes there directly. A social log-in takes longer: the platform
 * reports it through a callback, the account is associated with the service behind a spinner, and
 * the start follows on success. A failure brings a notice and leaves the user here.
 */
#include "game/frontend/log_in_scene.h"

#include "game/core/routes.h"
#include "game/core/translation.h"
#include "game/platform/payment_manager.h"
#include "game/web/web_player_manager.h"

namespace sanvoria {
namespace {

/// From the centre of what the screen shows, and its top.
constexpr struct LogInLayout {
    // Heights grow upwards, so the warning with its -193 lies below the centre and the menu with
    // its 77 above it.
    float titleBelowTop = 40;
    engine::Point warning{0, -193};
    engine::Size warningBox{539, 80};
    engine::Point menu{0, 77};
    float menuGap = 63;
} kLayout{};

// Notes the route before leaving, so that it is in place when the start runs.
void startOver(Session::LoginRoute route) {
    Session::getInstance().loginRoute = route;
    Routes::getInstance().toStart();
}

}  // namespace

LogInScene::LogInScene() {
    LogInScene::setUpBatchNodes();
    addPicture("log_in_background.png", {.at = kWindowCentre});
    setUpTexts();
    setUpMenu();
    // Ends a Facebook log-in that may be left from before, so that each visit begins logged out.
    PaymentManager::getInstance().logoutFacebook();
}

void LogInScene::onEnter() {
    auto& platform = PaymentManager::getInstance();
    // The handlers capture `this`, so the scene holds their subscriptions. A log-in reported as
    // failed changes nothing, and the user can choose again.
    hold(engine::Subscription(platform.onFacebookLoggedInCallback.hold([this](bool loggedIn) {
        if (loggedIn) performAssociate(SocialAccount::facebook());
    })));
    hold(engine::Subscription(platform.onAppleLoggedInCallback.hold([this](bool loggedIn) {
        if (loggedIn) performAssociate(SocialAccount::apple());
    })));
}

void LogInScene::setUpBatchNodes() {
    loadSheets({"log_in_565"}, engine::PixelFormat::Rgb565);
    loadSheets({"log_in_4444", "spin"});
}

void LogInScene::setUpTexts() {
    const engine::Point centre = visible_.centre();
    const float top = centre.y + visible_.size.height / 2;
    // On screens more than 1.8 times as high as wide, title and warning shrink to 80 percent.
    const float scale = Utils::heightToWidthGreaterThan2() ? 0.8F : 1;

    addPicture(translatedPicture("log_in_or.png"), {.at = kWindowCentre});
    engine::Sprite& title = addPicture(translatedPicture("log_in_title.png"), {.scale = scale});
    // The position is the title's centre, hence half its height: with the top at 1,000 and a title
    // 100 high, it is 1,000 - 50 - 40 = 910.
    title.setPosition({centre.x, top - title.contentSize().height / 2 - kLayout.titleBelowTop});
    addLabel(translated("Guest login warning"), {.size = 28, .box = kLayout.warningBox},
             {.at = centre + kLayout.warning, .scale = scale});
}

void LogInScene::setUpMenu() {
    const engine::Point centre = visible_.centre();
    // The hidden entries keep their handlers. `performSignUp` is static and so can serve as a
    // handler without capturing the scene.
    addColumn({{.faces = buttonFaces("sign_in_with_apple"),
                .onPress = [] { PaymentManager::getInstance().loginApple(); },
                .placement = {.hidden = true}},
               {.faces = translatedButtonFaces("facebook_log_in"),
                .onPress = [] { PaymentManager::getInstance().loginFacebook(); },
                .placement = {.hidden = true}},
               {.faces = translatedButtonFaces("guest_log_in"), .onPress = performSignUp}},
              kLayout.menuGap, {.at = centre + kLayout.menu, .z = 1});
}

// Sends no request itself; it just marks the user as a guest.
void LogInScene::performSignUp() {
    startOver(Session::LoginRoute::Guest);
}

void LogInScene::performAssociate(const SocialAccount& account) {
    // Lies above the menu, which has z 1. A failure takes it away again; after a success the scene
    // is left.
    showSpinner({.at = kWindowCentre, .z = 5});
    // The account is captured by value, because the callers pass a temporary that ends with their
    // statement.
    request(WebPlayerManager::ON_SOCIAL_ACCOUNT_ASSOCIATED,
            {.send = [account] { account.associate(); },
             .done = [] { startOver(Session::LoginRoute::SocialAccount); },
             .failed = [this] { popNetworkProblem(); }});
}

void LogInScene::popNetworkProblem() {
    // The spinner goes first, so that the notice does not appear beneath a sign of work still
    // going on.
    hideSpinner();
    popNotice(Tag::NetworkProblem, translated("Network problem message"));
}

}  // namespace sanvoria
