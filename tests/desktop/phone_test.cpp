#include "desktop/phone.h"

#include <gmock/gmock.h>

#include "base/build_settings.h"
#include "support/fake_workstation.h"
#include "support/game_driver.h"

namespace desktop {
namespace {

using engine::Key;
using sanvoria::BannerType;
using testing::ElementsAre;
using testing::IsEmpty;

class DesktopPhone : public testing::Test {
protected:
    DesktopPhone() {
        game.passGate();
        game.showBackdrop().setKeyHandler({.released = [this](Key) { heard.push_back("key"); }});
        // The facade is a singleton shared by all tests, so each test sets the callbacks anew to
        // reach its own list.
        facade.onTextReceivedCallback = [this](const std::string& text) { heard.push_back(text); };
        facade.onRewardReceivedCallback = [this] { heard.push_back("reward"); };
        facade.onRewardedVideoFinishedCallback = [this] { heard.push_back("video over"); };
        facade.onInterstitialFinishedCallback = [this] { heard.push_back("ad over"); };
        facade.onFacebookLoggedInCallback = [this](bool ok) { heard.push_back(ok ? "in" : "out"); };
    }

    // The frame at the end gives results that wait for the next frame their chance to arrive.
    void press(Key key) {
        input.keyPressed(key);
        input.keyReleased(key);
        game.step();
    }

    // Declared first and therefore destroyed last, so the callbacks can still write to it while
    // the other members are taken down.
    std::vector<std::string> heard;
    support::GameDriver game;
    std::shared_ptr<support::FakeWorkstation> workstation = std::make_shared<support::FakeWorkstation>();
    Phone phone{workstation};
    sanvoria::PaymentManager& facade = sanvoria::PaymentManager::getInstance();
    engine::InputRouter& input = game.director().input();
};

TEST_F(DesktopPhone, TextIsTypedErasedPastedAndComposed) {
    facade.requestText("Your name");
    EXPECT_TRUE(workstation->acceptsTyping);
    // Erasing from an empty text does nothing. The later one removes the whole character after the
    // A, not just one of its bytes, and pasting then adds "nn " without the line break.
    press(Key::Backspace);
    input.textTyped("A珍");
    press(Key::Backspace);
    workstation->clipboard = "nn \r\n";
    press(Key::Paste);

    input.textComposed("mei");
    // While an input method is composing, these keys belong to it: they must not erase, cancel or
    // send the text.
    for (const Key key : {Key::Backspace, Key::Back, Key::Enter}) press(key);
    input.textTyped("美");
    // This is the release of the Enter that ended the composing. Without a press of its own it
    // must not send the text.
    input.keyReleased(Key::Enter);
    game.step();
    EXPECT_THAT(heard, IsEmpty());

    press(Key::Enter);
    EXPECT_THAT(heard, ElementsAre("Ann 美"));
    EXPECT_FALSE(workstation->acceptsTyping);
}

TEST_F(DesktopPhone, EscapeDeliversAnEmptyTextAndNeverReachesTheGame) {
    facade.requestText("Your name");
    input.textTyped("Ann");
    press(Key::Back);
    // The text typed so far is dropped, and the missing "key" shows that the game did not see
    // Escape.
    EXPECT_THAT(heard, ElementsAre(""));
}

TEST_F(DesktopPhone, AFullScreenAdIsUsedUpAndFinishesWithTheNextFrame) {
    facade.loadBanner(BannerType::Interstitial);
    EXPECT_TRUE(facade.hasBanner(BannerType::Interstitial));
    facade.showBanner(BannerType::Interstitial);
    EXPECT_FALSE(facade.hasBanner(BannerType::Interstitial));
    // The callback must not run inside `showBanner`, whose caller may not be ready for it yet.
    EXPECT_THAT(heard, IsEmpty());
    game.step();
    EXPECT_THAT(heard, ElementsAre("ad over"));
}

TEST_F(DesktopPhone, AVideoLastsThreeSecondsAndCannotBeSkipped) {
    facade.showBanner(BannerType::MenuVideo);
    // Back neither ends the video nor reaches the game. The runs add up to 3.1 s, just past the
    // end, and the reward comes before the video is reported over.
    press(Key::Back);
    game.run(2.8);
    EXPECT_THAT(heard, IsEmpty());
    game.run(0.3);
    EXPECT_THAT(heard, ElementsAre("reward", "video over"));
    EXPECT_THAT(game.director().overlay().children(), IsEmpty());
}

TEST_F(DesktopPhone, OnlyTheAdBreakShowsABanner) {
    facade.showBanner(BannerType::TableBanner);
    EXPECT_THAT(game.director().overlay().children(), IsEmpty());
    facade.showBanner(BannerType::AdBreakBanner);
    facade.showBanner(BannerType::AdBreakBackupBanner);
    game.waitForText("Placeholder");
    // One call takes down both the banner and its backup.
    facade.hideBanner();
    EXPECT_THAT(game.director().overlay().children(), IsEmpty());
}

TEST_F(DesktopPhone, OnlyWebLinksAreOpened) {
    // Only the last one passes: the others have another scheme, look like an option, are empty or
    // contain a space.
    for (const char* link : {"file:///etc/passwd", "--help", "", "https://a.example/ x", "http://a.example/"})
        facade.openLink(link);
    facade.rateUs();
    facade.feedback("Ideas");
    const std::string page(base::settings::kProjectPage);
    EXPECT_THAT(workstation->openedLinks, ElementsAre("http://a.example/", page, page));

    // Without a browser the address is not lost: the player is told, and finds it on the
    // clipboard.
    workstation->hasBrowser = false;
    facade.rateUs();
    EXPECT_TRUE(game.seesText("No browser"));
    EXPECT_EQ(workstation->clipboard, page);
}

TEST_F(DesktopPhone, SharingCopiesAndFacebookDeclines) {
    facade.share("Sanvoria", "Come and play");
    EXPECT_EQ(workstation->clipboard, "Come and play");
    game.waitForText("clipboard");
    // The first message has to be closed, so that the Enter below answers the one about Facebook.
    game.tap("yes");

    facade.loginFacebook();
    game.waitForText("available on the desktop");
    press(Key::Enter);
    EXPECT_THAT(heard, ElementsAre("out"));
}

}  // namespace
}  // namespace desktop
