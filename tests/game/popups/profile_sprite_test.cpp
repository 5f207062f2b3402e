/*
 * Plays through the profile popup with a scripted web peer and a recording platform: picking and
 * unlocking avatars, typing a name and linking a Facebook account. An unlock sends bags and then
 * users, and a link sends social-account and then fetches the picture. A request waits until the
 * test answers or fails it, so the tests can stop these chains at different steps and check what
 * stays. After three failures of a request the popup gives up and shows the network message.
 */
#include "game/popups/profile_sprite.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "game/core/player_manager.h"
#include "game/core/translation.h"
#include "game/platform/payment_manager.h"
#include "game/web/picture_path.h"
#include "support/acquaintances.h"

namespace sanvoria {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The id and balance equal those the fixture gives the player, so an answer with this text does
// not move his chips. The end of picture_url is the path by which the tests match the picture
// request.
constexpr const char* kLinkedUser =
    R"({"id": 7, "name": "Ann", "balance": 50000000, "facebook_id": "fb7", "picture_url": "https://pictures.test/ann.png"})";

class Profile : public testing::Test {
protected:
    Profile() {
        game.passGate();
        user().player_id = 7;
        user().balance = 50'000'000;
        user().avatar_index = 0;  // A guest's is drawn at random, and a chosen avatar has other pictures.
        game.platform().facebookLogsIn = true;
        game.platform().facebookId = "fb7";
        game.platform().facebookAccessToken = "first token";
        // The popup is opened last, so that it starts from the player and platform values set
        // above.
        popup = &game.popUp<ProfileSprite>();
    }

    static Player& user() { return Session::getInstance().player; }
    static const auto& unlocked() { return PlayerManager::getInstance().bag.unlocked_avatar_indices; }

    void press(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) game.tap(button);
        // Time runs on after the last tap of the list, so that the popup has acted on the taps
        // before the caller looks.
        game.run(0.6);
    }

    void failThreeTimes(std::string_view path) {
        for (int attempt = 0; attempt < 3; ++attempt) game.peer().fail(path);
        // Nothing may be held after the third failure, which shows that no fourth attempt was
        // sent.
        EXPECT_EQ(game.peer().heldCount(path), 0U);
        EXPECT_FALSE(popup->isSpinning());
        game.waitForText(translated("Network problem message"));
    }

    support::GameDriver game;
    ProfileSprite* popup = nullptr;
};

TEST_F(Profile, OnlyTheFirstOfFivePagesIsFree) {
    // Indices 0 to 69 fill four pages of fifteen and a last one of ten, so the locks on the last
    // four pages add up to 55. The fifth press reaches the last page, where the more button is
    // gone.
    for (const std::size_t locks : {0, 15, 15, 15, 10}) {
        press({"more"});
        EXPECT_EQ(game.pictures("lock.png").size(), locks);
    }
    EXPECT_FALSE(game.sees("more"));

    // Four presses of back lead from the fifth page to the first, where avatar 7 is free. The last
    // two leave the avatar pages and then the popup, which is why kBack is reported once.
    press({"back", "back", "back", "back", "avatar7.png", "back", "back"});
    EXPECT_EQ(user().avatar_index, 7);
    EXPECT_TRUE(popup->changed);
    EXPECT_THAT(game.reportedButtons, ElementsAre(ProfileSprite::kBack));
}

TEST_F(Profile, AnUnlockThatIsDeclinedOrFailsCostsNothing) {
    press({"more", "more", "avatar22.png"});
    EXPECT_TRUE(game.seesText("$10,000,000"));
    press({"no"});
    EXPECT_EQ(game.peer().count("bags"), 0U);

    press({"avatar22.png", "yes", "avatar23.png"});
    EXPECT_FALSE(game.sees("yes")) << "avatars take no presses while an unlock is under way";
    failThreeTimes("bags");
    // The price is taken when bags is answered, not when yes is pressed, so three failures leave
    // both the chips and the bag as they were.
    EXPECT_EQ(user().balance, 50'000'000);
    EXPECT_THAT(unlocked(), IsEmpty());
}

TEST_F(Profile, AnUnlockStandsWhenOnlyTheUploadFails) {
    press({"more", "more", "avatar22.png", "yes"});
    // This answer settles the unlock: 50,000,000 less 10,000,000 leaves 40,000,000, and the second
    // page drops from 15 locks to 14. The failing users request undoes none of it, but changed
    // stays false.
    game.peer().answer("bags", "{}");
    failThreeTimes("users");
    EXPECT_EQ(user().balance, 40'000'000);
    EXPECT_THAT(unlocked(), ElementsAre(22));
    EXPECT_EQ(game.pictures("lock.png").size(), 14U);
    EXPECT_THAT(game.platform().callsOf("spendVirtualCurrency"), ElementsAre(HasSubstr("avatar_22")));
    EXPECT_FALSE(popup->changed);
}

TEST_F(Profile, AnyNameButAnEmptyOneIsTakenAndStaysInItsField) {
    game.platform().typedText = "";
    press({"editbox.png"});
    EXPECT_FALSE(popup->changed);

    for (const std::string& name : support::kAwkwardTexts) {
        game.platform().typedText = name;
        press({"editbox.png"});
        // The start of the name is enough, since a long one may not fit its field. substr counts
        // bytes, and 🀄 takes four in UTF-8, so cutting at three would split the character.
        EXPECT_TRUE(support::showsInsideItsBox(game, name.substr(0, name.starts_with("🀄") ? 4 : 3))) << name;
    }
    EXPECT_TRUE(popup->changed);
}

TEST_F(Profile, LinkingRepeatsItsFirstValuesFetchesThePictureAndLeaves) {
    press({"facebook_button_disabled.png", "facebook_log_in"});
    // The token changes between the login and the retries. The third attempt must still send the
    // first one, so the values are captured once per link.
    game.platform().facebookAccessToken = "second token";
    game.peer().fail("social-account");
    game.peer().fail("social-account");
    EXPECT_THAT(game.peer().last("social-account").body, HasSubstr("first token"));
    game.peer().answer("social-account", kLinkedUser);
    EXPECT_THAT(game.reportedButtons, IsEmpty());

    // A screenshot serves as a valid PNG. The stored file is later compared with it byte for byte.
    const std::string served = game.path() + "served.png";
    ASSERT_TRUE(engine::savePng(game.capture(), served));
    game.peer().answer("ann.png", base::readFile(served).value());
    // No button is tapped here: the popup leaves by itself once the picture has arrived.
    EXPECT_TRUE(game.runUntil([&] { return !game.reportedButtons.empty(); }));
    EXPECT_EQ(base::readFile(picturePath(AvatarView::kOwnPicture)), base::readFile(served));
    EXPECT_THAT(game.reportedButtons, ElementsAre(ProfileSprite::kBack));
    EXPECT_FALSE(popup->changed);
}

TEST_F(Profile, LinkingEndsAtAConflictOrTheThirdFailure) {
    press({"facebook_log_in"});
    game.peer().answer("social-account", "{}", 409);
    game.waitForText(translated("Conflict account message"));
    // A 409 is a final answer and is not repeated, unlike the failures below, which use up three
    // attempts.
    EXPECT_EQ(game.peer().count("social-account"), 1U);

    press({"back", "facebook_log_in"});
    failThreeTimes("social-account");
    EXPECT_EQ(user().facebook_id, "");
    EXPECT_THAT(game.reportedButtons, IsEmpty());
}

TEST_F(Profile, AnAccountStaysLinkedWithoutItsPicture) {
    press({"facebook_log_in"});
    game.peer().answer("social-account", kLinkedUser);
    // The account was linked by the answer before, so losing the picture costs just the picture:
    // the mode stays FACEBOOK_AVATAR and the empty avatar is drawn.
    failThreeTimes("ann.png");
    press({"back", "facebook"});
    EXPECT_FALSE(game.sees("facebook_log_in"));
    EXPECT_EQ(user().avatar_mode, Player::AvatarMode::FACEBOOK_AVATAR);
    EXPECT_TRUE(game.sees("avatar_empty.png"));
}

TEST_F(Profile, LateAnswersReachNobody) {
    press({"editbox.png", "facebook_log_in"});
    // The backdrop replaces the popup while a name entry and a link request are both open. The
    // late name must not reach the player, and the late link must not start a picture download.
    game.showBackdrop();
    PaymentManager::getInstance().onTextReceived("Too late");
    EXPECT_NE(user().name, "Too late");
    game.peer().answer("social-account", kLinkedUser);
    EXPECT_EQ(game.peer().count("ann.png"), 0U);
    EXPECT_THAT(game.reportedButtons, IsEmpty());
}

}  // namespace
}  // namespace sanvoria
