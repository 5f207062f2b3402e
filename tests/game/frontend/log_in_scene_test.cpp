/*
 * Covers the ways through the log-in scene: the guest button, and a Facebook or Apple log-in
 * reported through PaymentManager, which is then linked by a "social-account" request. Tests read
 * the outcome from the requests sent, the arrivals and the session's loginRoute.
 */
#include "game/frontend/log_in_scene.h"

#include "game/core/translation.h"
#include "passage_test.h"

namespace sanvoria {
namespace {

class LogIn : public PassageTest {
protected:
    LogIn() {
        game.logIn();
        game.platform().facebookId = "99";
        game.platform().facebookAccessToken = "token";
        game.show<LogInScene>();
        // Drops the requests made while setting up, so that each test sees only its own.
        takeRequests();
    }

    PaymentManager& facade = PaymentManager::getInstance();
};

TEST_F(LogIn, TheGuestButtonLogsAStoredAccountIn) {
    EXPECT_EQ(game.all<engine::MenuItem>().size(), 1U);
    EXPECT_EQ(game.platform().callsOf("logoutFacebook").size(), 1U);
    game.tap("guest_log_in");
    waitForArrival();
    EXPECT_EQ(takeRequests().front(), "log-in");

    // A social log-in that is reported after the guest has moved on must not start a link.
    facade.onFacebookLoggedIn(true);
    EXPECT_EQ(takeRequests(), Names{});
}

TEST_F(LogIn, ASocialLogInIsLinkedAndStartsOver) {
    facade.onFacebookLoggedIn(false);
    EXPECT_EQ(takeRequests(), Names{});
    // Two failures are made up for by a third attempt, the last one a link gets, as the next test
    // shows.
    fail("social-account", 2);
    facade.onFacebookLoggedIn(true);
    waitForArrival();
    EXPECT_EQ(session().loginRoute, Session::LoginRoute::SocialAccount);
    EXPECT_EQ(session().player.facebook_id, "99");
}

TEST_F(LogIn, ThreeRefusedLinksLeaveTheGuestButton) {
    game.services().befall("social-account", {.answer = support::reply("", 409)});
    facade.onAppleLoggedIn(true);
    const auto& scene = *game.find<LogInScene>();
    EXPECT_TRUE(scene.isSpinning());
    game.waitForText(translated("Network problem message"));
    EXPECT_FALSE(scene.isSpinning());
    EXPECT_EQ(takeRequests(), Names(3, "social-account"));
    // A refused link leaves no route behind; the guest button then sets its own.
    EXPECT_EQ(session().loginRoute, Session::LoginRoute::None);

    game.tap("back");
    game.tap("guest_log_in");
    EXPECT_EQ(session().loginRoute, Session::LoginRoute::Guest);
}

}  // namespace
}  // namespace sanvoria
