/*
 * Walks through the account reset: the menu hands out a code, the typed code comes back through
 * PaymentManager, and two score deletions must both succeed before the user is deleted. The peer
 * holds each deletion until answerDeletion settles it, so a test can look at the state between the
 * two.
 */
#include "game/frontend/main_scene.h"
#include "game/frontend/menu_fixture.h"
#include "support/main_menu.h"

namespace sanvoria {
namespace {

constexpr std::string_view kSuccess = "Your scores are deleted";
constexpr std::string_view kFailure = "could not be deleted";

class AccountReset : public MenuTest {
protected:
    AccountReset() {
        game.platform().adsLoad = false;
        game.show<MainScene>();
    }

    std::string askForCode() { return support::askForAccountReset(game); }
    static void type(const std::string& text) { PaymentManager::getInstance().onTextReceived(text); }
    void answerDeletion(bool succeeds) {
        succeeds ? game.peer().answer("deleteScores", "{}") : game.peer().fail("deleteScores");
    }
};

TEST_F(AccountReset, NothingButTheLatestCodeDeletesAnything) {
    const std::string earlier = askForCode();
    const std::string code = askForCode();
    // The near misses are a code replaced by a newer one, a trailing space, a code cut to five
    // characters and no text.
    for (const std::string& wrong : {earlier, code + " ", code.substr(0, 5), std::string()}) {
        type(wrong);
        game.waitForText(kFailure);
        game.tap("back");
        // A notice left open would satisfy the next round's wait for the same text.
        ASSERT_EQ(popupCount(), 0U);
    }
    EXPECT_EQ(game.peer().count("deleteScores"), 0U);
}

TEST_F(AccountReset, SuccessTakesBothBoardsAndAFailureDoesNotSpoilTheNextTry) {
    // The pair that succeeds comes last because it resets the session; the failures before it must
    // leave the player able to ask for a new code.
    for (const auto& [first, second] :
         {std::pair{true, false}, {false, true}, {false, false}, {true, true}}) {
        type(askForCode());
        answerDeletion(first);
        // One settled deletion says nothing yet, even if it failed; the notice waits for both.
        EXPECT_EQ(popupCount(), 0U);
        answerDeletion(second);
        EXPECT_EQ(popupCount(), 1U);
        EXPECT_TRUE(game.seesText(first && second ? kSuccess : kFailure));
        // Holds in the successful round too: the user is deleted only after the notice is closed
        // with "back".
        EXPECT_EQ(game.peer().count("users/delete"), 0U);
        game.tap("back");
    }
    EXPECT_EQ(game.peer().count("users/delete"), 1U);
    EXPECT_EQ(session.player.player_id, Player::kGuestId);
    EXPECT_EQ(session.settings, Settings());
    EXPECT_EQ(session.token, "");
    EXPECT_EQ(starts, 1);
}

TEST_F(AccountReset, ACodeTypedAfterTheMenuIsGoneReachesNobody) {
    const std::string code = askForCode();
    // The code is still the latest one, so only the replaced scene can keep it from working.
    game.show<MainScene>();
    type(code);
    EXPECT_EQ(popupCount(), 0U);
    EXPECT_EQ(game.peer().count("deleteScores"), 0U);
}

}  // namespace
}  // namespace sanvoria
