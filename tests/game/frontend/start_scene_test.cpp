/*
 * Walks the start scene from the logo to the menu or the log-in screen. Each test first puts the
 * account, the services and the platform into a state, then shows the scene and moves the clock.
 * The outcome is read from the names of the requests sent, from the arrivals and from the platform
 * calls. Taking the requests also empties the list, so a test that logs in or links first takes
 * them once beforehand to count from zero.
 */
#include "game/frontend/start_scene.h"

#include <algorithm>

#include "base/format.h"
#include "engine/audio/simple_audio.h"
#include "engine/storage/stored_settings.h"
#include "game/core/settings_manager.h"
#include "game/core/translation.h"
#include "game/frontend/language_scene.h"
#include "game/frontend/log_in_scene.h"
#include "game/web/social_account.h"
#include "passage_test.h"

namespace sanvoria {
namespace {

using State = StartScene::State;

bool musicPlays() {
    return engine::SimpleAudio::getInstance().isBackgroundMusicPlaying();
}

class Start : public PassageTest {
protected:
    // Waits until the session holds the linked id, because the link is made by a request. A scene
    // started earlier would see an unlinked player and leave out the steps for robots and friends.
    void linkFacebook() {
        SocialAccount{"facebook", "99", "token", session().player.password}.associate();
        game.require([] { return !session().player.facebook_id.empty(); }, "the link");
    }

    // Returns when the steps are done but before the menu has opened, so a test can still look at
    // the scene and at the wait that follows.
    StartScene& startUntilReady() {
        auto& scene = game.show<StartScene>();
        game.require([&] { return scene.state() == State::READY; }, "the last step");
        return scene;
    }
};

TEST_F(Start, AFirstLaunchShowsTheLogoForASecondAndThenTheGate) {
    EXPECT_EQ(game.show<StartScene>().percent(), 0);
    // 0.9 s is still within the second given to the logo. The further 0.2 s make 1.1 s, by which
    // time the gate must stand.
    game.run(0.9);
    EXPECT_TRUE(game.sees("logo.png"));
    EXPECT_TRUE(musicPlays());
    EXPECT_NE(SettingsManager::getInstance().ask_like_time, 0);
    EXPECT_NE(SettingsManager::getInstance().buy_chips_rewarded_video_time, 0);
    game.run(0.2);
    EXPECT_TRUE(game.find<LanguageScene>());
    // Nothing may be sent before the user has passed the gate.
    EXPECT_EQ(takeRequests(), Names{});
}

TEST_F(Start, AnAgeNotYetKnownIsToldAsTheMinors) {
    game.show<StartScene>();
    game.run(1.1);
    ASSERT_TRUE(game.find<LanguageScene>());
    // The value is 0 as long as no age is given. A logged-in player gives setAudience(1) in the
    // returning player's test below.
    EXPECT_EQ(game.platform().callsOf("setAudience"), Names{"setAudience(0)"});
}

TEST_F(Start, TheLogoIsSubtitledInTheUsersWriting) {
    using Language = support::GameDriver::Language;
    // Only the first element spells out its type. The braced elements after it take that type, so
    // the first one must stay a full std::pair.
    for (const auto& [language, subtitle] : {std::pair{Language::ENGLISH, "e_logo_subtitle.png"},
                                             {Language::SIMPLIFIED_CHINESE, "s_logo_subtitle.png"},
                                             {Language::TRADITIONAL_CHINESE, "c_logo_subtitle.png"}}) {
        game.passGate(language);
        game.show<StartScene>();
        EXPECT_TRUE(game.sees(subtitle)) << subtitle;
    }
}

TEST_F(Start, ANewcomerGetsAPasswordAndIsSentToTheLogInScreen) {
    game.passGate();
    // An empty password is what makes this player a newcomer to the scene, which then makes one of
    // eight characters and sends no request.
    session().player.password.clear();
    session().settings.background_music_on = false;
    session().save();

    EXPECT_EQ(game.show<StartScene>().percent(), 50);
    game.waitFor<LogInScene>();
    // Reading the session back from the store shows that the new password was saved and not merely
    // set in memory.
    session().load();
    EXPECT_EQ(session().player.password.size(), 8U);
    EXPECT_FALSE(musicPlays());
    EXPECT_EQ(takeRequests(), Names{});
}

TEST_F(Start, ANewcomerIsNamedInTheLanguageHeChose) {
    using Language = support::GameDriver::Language;
    // The stored name is "Player" in each round. It stays so in English and becomes the translated
    // word in both Chinese writings.
    for (const auto& [language, name] : {std::pair{Language::ENGLISH, "Player"},
                                         {Language::SIMPLIFIED_CHINESE, "玩家"},
                                         {Language::TRADITIONAL_CHINESE, "玩家"}}) {
        game.passGate(language);
        session().player.name = "Player";
        session().save();
        game.show<StartScene>();
        game.waitFor<LogInScene>();
        session().load();
        EXPECT_EQ(session().player.name, name);
    }
}

TEST_F(Start, AGuestIsSignedUpAsOftenAsItTakes) {
    game.passGate();
    session().loginRoute = Session::LoginRoute::Guest;
    // Six failures fill two rounds of three tries. Each round ends in the message box, and the
    // seventh try succeeds.
    fail("sign-up", 6);
    game.show<StartScene>();
    EXPECT_TRUE(game.seesText("Synchronizing..."));
    EXPECT_FALSE(musicPlays());
    for (int round = 0; round < 2; ++round) {
        game.waitForText(translated("Network problem message"));
        EXPECT_EQ(takeRequests(), Names(3, "sign-up"));
        game.tap("back");
        // The old box must be gone before the next round, or waiting for the message would find
        // the text of the box just dismissed and not that of a new failure.
        game.require([&] { return !game.find<PopupSprite>(); }, "the box to close");
    }
    waitForArrival();
    // The list starts with the sign-up that succeeded, since the failed ones were taken inside the
    // loop. The guest then goes through the same steps as a returning player.
    EXPECT_EQ(takeRequests(), (Names{"sign-up", "log-in", "me", "requests", "get"}));
    EXPECT_EQ(session().settings.rewarded_video_time, 0);
}

TEST_F(Start, AReturningPlayerIsLoggedInAndReported) {
    game.logIn();
    game.clock().advance(121);
    takeRequests();
    EXPECT_EQ(startUntilReady().percent(), 100);
    waitForArrival();
    EXPECT_EQ(arrivals, Names{"menu"});
    EXPECT_EQ(takeRequests(), (Names{"log-in", "me", "requests", "get"}));
    EXPECT_NE(SettingsManager::getInstance().rewarded_video_time, 0);
    // Parentheses choose the constructor that takes a count, so two equal calls are expected here.
    EXPECT_EQ(game.platform().callsOf("setAudience"), Names(2, "setAudience(1)"));
    EXPECT_EQ(game.platform().callsOf("trackEventWithParameter"),
              (Names{"trackEventWithParameter(language, 1)", "trackEventWithParameter(voice_over, 1)",
                     "trackEventWithParameter(avatar_index, 4)"}));
}

TEST_F(Start, ALinkedPlayerAlsoGetsHisRobotFriendsAndPicture) {
    game.logIn();
    linkFacebook();
    // The services know no picture, so the second answer names one.
    const std::string user =
        R"({"id": %d, "balance": 3000, "facebook_id": "99", "picture_url": "https://pictures.test/face"})";
    game.services().befall("users/" + std::to_string(game.userId()),
                           {.answer = support::reply(base::format(user, game.userId()))});
    // The picture is tried three times and then done without. The list below shows "face" three
    // times, followed by "requests" as usual.
    fail("face", 3);
    takeRequests();
    startUntilReady();
    EXPECT_EQ(takeRequests(), (Names{"log-in", "me", "robot", "add-facebook-friends", "me", "face", "face",
                                     "face", "requests", "get"}));
}

// Each row names a step, what the scene does once that step has failed three times, and the
// percentage at which it then stands. A step is either needed, so that the user is asked to retry
// or sent to the log-in screen, or it can be done without. The game is shared by the rows, so each
// round first drops the requests left by the one before.
TEST_F(Start, WhatFollowsThreeFailuresOfEachStep) {
    enum class Outcome { AsksToRetry, LogInScreen, GoesOn };
    struct Case {
        std::string path;
        Outcome outcome;
        float percent;
    };
    game.logIn();
    linkFacebook();
    for (const auto& [path, outcome, percent] : {Case{"log-in", Outcome::LogInScreen, 10},
                                                 {"me", Outcome::AsksToRetry, 20},
                                                 {"robot", Outcome::AsksToRetry, 30},
                                                 {"add-facebook-friends", Outcome::GoesOn, 100},
                                                 {"requests", Outcome::GoesOn, 90},
                                                 {"get", Outcome::GoesOn, 90}}) {
        SCOPED_TRACE(path);
        takeRequests();
        fail(path, 3);
        auto& scene = game.show<StartScene>();
        // Half a second is enough for all three tries, and the count below proves that a fourth
        // did not follow.
        game.run(0.5);
        EXPECT_EQ(std::ranges::count(takeRequests(), path), 3);
        if (outcome == Outcome::LogInScreen) {
            EXPECT_TRUE(game.find<LogInScene>());
            // The start scene has been left at this point, so the checks on its percentage and
            // state below do not apply to this row.
            continue;
        }
        // A step that can be done without may still leave its mark: "requests" and "get" end at
        // 90, while "add-facebook-friends" runs on to 100.
        EXPECT_EQ(scene.percent(), percent);
        if (outcome == Outcome::AsksToRetry) {
            game.tap("back");
            game.require([&] { return scene.state() == State::READY; }, "the last step");
            // The earlier requests were taken above, so the first one now is the first after the
            // press. It is the failed step itself: a retry goes on from there and does not log in
            // again.
            EXPECT_EQ(takeRequests().front(), path);
        }
        EXPECT_EQ(scene.state(), State::READY);
    }
}

// The damage gives the name, the id or the balance a wrong JSON type, so the stored entry cannot
// simply be read back. The log-in must still succeed, and the service's answer must put the id and
// the balance right.
TEST_F(Start, AStoredAccountWhoseEntryIsDamagedLogsInAgainWithItsEMailAndPassword) {
    struct Case {
        const char* whole;
        const char* damaged;
        bool storedIdIsText;
    };
    // The balance must match the 20000 written in the cases below. Otherwise the search for the
    // whole text finds nothing and std::string::replace throws.
    game.logIn(20'000);
    const int id = game.userId();
    auto& stored = engine::StoredSettings::getInstance();
    const std::string players = stored.getString("players");
    const std::string name = base::format(R"("name":"%s")", session().player.name);
    for (const auto& [whole, damaged, storedIdIsText] :
         {Case{R"("player_id":%d,"balance":20000)", R"("player_id":"%d","balance":20000.5)", false},
          {R"("player_id":%d,"balance":20000)", R"("player_id":%d,"balance":"20000")", true}}) {
        SCOPED_TRACE(damaged);
        // Each round damages a fresh copy of the whole document, so the damage of one case does
        // not carry over into the next.
        std::string document = players;
        document.replace(document.rfind(name), name.size(), R"("name":["Player"])");
        const std::string from = base::format(whole, id);
        document.replace(document.find(from), from.size(), base::format(damaged, id));
        stored.setString("players", document);
        // The id is kept under its own key as well. One round stores it as a number and the other
        // as text, and both must lead to the same account.
        storedIdIsText ? stored.setString("playerID", std::to_string(id)) : stored.setInteger("playerID", id);
        takeRequests();

        startUntilReady();
        EXPECT_EQ(takeRequests(), (Names{"log-in", "me", "requests", "get"}));
        // The id reads as an integer after the log-in, also in the round that had stored it as
        // text.
        EXPECT_EQ(stored.getInteger("playerID"), id);
        EXPECT_EQ(session().player.player_id, id);
        EXPECT_EQ(session().player.balance, 20'000);
    }
}

TEST_F(Start, TheMenuOpensASecondAfterTheLaunchAd) {
    game.logIn();
    startUntilReady();
    // The second counts from the last step: at 0.9 s the menu has not opened, and at 1.2 s it has.
    game.run(0.9);
    EXPECT_EQ(game.platform().callsOf("showBanner"), Names{"showBanner(4)"});
    EXPECT_EQ(arrivals, Names{});
    game.run(0.3);
    EXPECT_EQ(arrivals, Names{"menu"});
}

TEST_F(Start, ASilentAdServiceIsAskedAfterEightSecondsAndGivenUpAfterFifteen) {
    game.logIn();
    // With the privacy check outstanding and no ad loading, only the scene's own time limits can
    // move it on.
    game.platform().privacyChecked = false;
    game.platform().adsLoad = false;
    startUntilReady();
    game.run(7.9);
    EXPECT_EQ(game.platform().callsOf("loadBanner"), Names{});
    // This makes 14.9 s in all: the ad has been asked for once, after the eighth second, but the
    // menu is still shut. The last 0.2 s pass the fifteenth second and open it.
    game.run(7);
    EXPECT_EQ(game.platform().callsOf("loadBanner"), Names{"loadBanner(4)"});
    EXPECT_EQ(arrivals, Names{});
    game.run(0.2);
    EXPECT_EQ(arrivals, Names{"menu"});
}

}  // namespace
}  // namespace sanvoria
