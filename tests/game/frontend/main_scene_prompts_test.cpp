/*
 * Checks which prompt the main menu opens by itself and what follows from the user's answers. The
 * choice rests on session flags, on times kept in the session and its settings, and on the ads the
 * platform has loaded; open() prepares these and enters the menu through Routes. A prompt that
 * opens changes this state, and reopen() shows what the next menu makes of it. The later tests
 * deal with refills, payments and the video reward, which goes to the store or the menu depending
 * on which is open.
 */
#include <map>

#include "base/build_settings.h"
#include "engine/events/event_bus.h"
#include "game/core/web_request.h"
#include "game/frontend/main_scene.h"
#include "game/frontend/menu_fixture.h"
#include "game/store/buy_chips_popup.h"
#include "game/store/buy_manager.h"
#include "game/store/random_reward.h"
#include "support/main_menu.h"

namespace sanvoria {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Fragments of the prompts' texts, enough to tell which one is open.
constexpr std::string_view kRefill = "topped you up";
constexpr std::string_view kVideoPlayed = "You won";
constexpr std::string_view kOffer = "to win one of these";
constexpr std::string_view kLike = "Are you enjoying";
constexpr std::string_view kLoadingAd = "Loading an advertisement";
// Empty by default construction, which StartPrompt takes to mean that no popup may open.
constexpr std::string_view kNothing;

/// By default every occasional prompt is due.
struct Start {
    const char* name;
    std::string_view expected;
    std::int64_t balance = 3000;
    int tag = 0;
    bool videoLoaded = true;
    bool firstMenu = false;
    bool rated = false;
    bool afterAd = false;
    bool tracking = false;
    // Seconds since each last happened.
    double video = 901;
    double offer = 901;
    // One second past three days, as 3 * 86,400 is 259,200. The other defaults also lie one second
    // past their limits of 900, 1800 and 300, and the "Recent" cases lie one second short.
    double likeQuestion = 259'201;
    double launch = 1801;
    double loadingAd = 301;
};

class MenuPrompts : public MenuTest {
protected:
    // Turns the ages in Start into points in time, all counted from one reading of the clock so
    // that they agree with each other.
    void open(const Start& start) {
        const double now = base::now();
        session.player.balance = start.balance;
        session.mainMenuShown = !start.firstMenu;
        session.cameFromAdvertisement = start.afterAd;
        session.settings.has_rated = start.rated;
        session.settings.rewarded_video_time = now - start.video;
        session.lastRewardPromptTime = now - start.offer;
        session.settings.ask_like_time = now - start.likeQuestion;
        session.launchTime = now - start.launch;
        session.lastLoadingAdPromptTime = now - start.loadingAd;
        game.platform().trackingEnabled = start.tracking;
        // Only adds: a later open() in the same test with videoLoaded false does not take a loaded
        // video away.
        if (start.videoLoaded) game.platform().loadedAds.insert(BannerType::MenuVideo);
        Routes::getInstance().toMainMenuWithTag(start.tag);
        game.run(0.6);
    }

    // Leaves the session as the last menu left it, unlike open(), so prompts shown before count as
    // recent.
    void reopen() {
        Routes::getInstance().toMainMenu();
        game.run(0.6);
    }
};

class StartPrompt : public MenuPrompts, public testing::WithParamInterface<Start> {};

TEST_P(StartPrompt, OnlyTheFirstThatIsDueOpens) {
    open(GetParam());
    ASSERT_EQ(popupCount(), GetParam().expected.empty() ? 0U : 1U) << game.describe();
    EXPECT_TRUE(game.seesText(GetParam().expected)) << game.describe();
    // Both flags are settled by any menu, whichever prompt opened and even if none did.
    EXPECT_TRUE(session.mainMenuShown);
    EXPECT_FALSE(session.cameFromAdvertisement);
}

// The cases fix the order: refill, tagged video, offer, like question, loading notice. A balance
// of 2999 wins even over a tag, and a tag without a loaded video falls through to the rest. The
// first menu stops everything after the tagged video. Having come from an ad holds back the like
// question and the notice, but not the offer.
constexpr Start kStarts[]{
    {"RefillBeforeAll", kRefill, 2999, 1},
    {.name = "TaggedVideo", .expected = kVideoPlayed, .tag = 1, .firstMenu = true},
    {.name = "TagWithoutVideo", .expected = kLike, .tag = 1, .videoLoaded = false},
    {.name = "FirstMenu", .expected = kNothing, .firstMenu = true},
    {.name = "Offer", .expected = kOffer},
    {.name = "OfferAfterAnAd", .expected = kOffer, .afterAd = true},
    {.name = "RecentVideo", .expected = kLike, .video = 899},
    {.name = "RecentOffer", .expected = kLike, .offer = 899},
    {.name = "Rated", .expected = kLoadingAd, .videoLoaded = false, .rated = true},
    {.name = "RecentLikeQuestion", .expected = kLoadingAd, .videoLoaded = false, .likeQuestion = 259'199},
    {.name = "RecentLaunch", .expected = kLoadingAd, .videoLoaded = false, .launch = 1799},
    {.name = "AfterAnAd", .expected = kNothing, .videoLoaded = false, .afterAd = true},
    {.name = "Tracking", .expected = kNothing, .videoLoaded = false, .rated = true, .tracking = true},
    {.name = "RecentLoadingAd", .expected = kNothing, .videoLoaded = false, .rated = true, .loadingAd = 299},
};
INSTANTIATE_TEST_SUITE_P(MainMenu, StartPrompt, testing::ValuesIn(kStarts),
                         [](const auto& info) { return info.param.name; });

TEST_F(MenuPrompts, EachPromptMakesWayForTheNextOnTheFollowingMenu) {
    open({});
    EXPECT_TRUE(game.seesText(kOffer));
    // Each prompt restarts its own waiting time as it opens, so the next in order gets its turn
    // until none is due.
    reopen();
    EXPECT_TRUE(game.seesText(kLike));
    reopen();
    EXPECT_TRUE(game.seesText(kLoadingAd));
    reopen();
    EXPECT_EQ(popupCount(), 0U);
}

TEST_F(MenuPrompts, TheStartTagHoldsForLaterMenus) {
    open({.tag = 1, .firstMenu = true});
    // This route carries no tag, yet the video plays again, so the tag must have been kept from
    // the first menu.
    reopen();
    EXPECT_THAT(callsOf("showBanner"), ElementsAre("showBanner(9)", "showBanner(9)"));
}

TEST_F(MenuPrompts, TheLoadingNoticeGoesByItselfWithItsSpinner) {
    open({.videoLoaded = false, .rated = true});
    // With the 0.6 seconds in open() this makes 9.6, when the notice still stands and cannot be
    // closed by hand.
    game.run(9);
    EXPECT_FALSE(game.sees("back"));
    EXPECT_TRUE(game.waitFor<MainScene>().isSpinning());
    game.run(0.5);
    EXPECT_EQ(popupCount(), 0U);
    EXPECT_FALSE(game.waitFor<MainScene>().isSpinning());
}

TEST_F(MenuPrompts, TheLikeQuestionLeadsToRatingOrFeedbackAndOnlyTheirYesSettlesIt) {
    struct Case {
        const char* likes;
        const char* agrees;
        std::size_t ratings;
        std::size_t feedbacks;
    };
    for (const Case& answers : {Case{"yes", "no", 0, 0}, {"yes", "yes", 1, 0}, {"no", "yes", 0, 1}}) {
        game.platform().calls.clear();
        // An offer made just now is not due, which lets the like question through although a video
        // is loaded.
        open({.offer = 0});
        game.tap(answers.likes);
        game.tap(answers.agrees);
        EXPECT_EQ(popupCount(), 0U);
        EXPECT_EQ(callsOf("rateUs").size(), answers.ratings);
        EXPECT_EQ(callsOf("feedback").size(), answers.feedbacks);
        // Declining the second question leaves has_rated false, so the like question may come
        // back; agreeing to rate or to give feedback ends it.
        EXPECT_EQ(session.settings.has_rated, answers.ratings + answers.feedbacks > 0);
    }
}

TEST_F(MenuPrompts, TheAnnouncementOpensOnceByItselfAndThenFromItsButton) {
    session.settings.has_popped_announcement = false;
    // A first menu opens none of the other prompts, so the popup closed with "no" can only be the
    // announcement.
    open({.firstMenu = true});
    game.tap("no");
    open({.firstMenu = true});
    EXPECT_EQ(popupCount(), 0U);

    game.tap("announcement");
    game.tap("yes");
    EXPECT_THAT(callsOf("openLink"),
                ElementsAre("openLink(" + std::string(base::settings::kAnnouncementPage) + ")"));
}

TEST_F(MenuPrompts, ARefillThatCannotBeUploadedEndsInOneNotice) {
    game.peer().alwaysFail();
    open({.balance = 10});
    game.waitForText("could not reach");
    // The refill popup and one notice, although three uploads failed. The balance keeps the
    // refill, from 10 up to 3000, even though the server never took it.
    EXPECT_EQ(popupCount(), 2U);
    EXPECT_EQ(game.peer().count("/users"), 3U);
    EXPECT_EQ(session.player.balance, 3000);
}

TEST_F(MenuPrompts, ChipsThatArriveOutsideTheStoreAreAnnounced) {
    open({.firstMenu = true});
    // With no store open, a failed payment passes without a popup.
    postResult(BuyManager::ON_PAYMENT_DONE, kFailed);
    EXPECT_EQ(popupCount(), 0U);

    session.player.balance = 70'000;
    postResult(BuyManager::ON_PAYMENT_DONE, kSucceeded);
    game.tap("back");
    game.waitForText("$70,000");
}

TEST_F(MenuPrompts, TheStoreHasTheVideoRewardOnlyWhileItIsOpen) {
    open({.firstMenu = true});
    game.tap("add");
    // A popup that comes and goes above the store must not take the reward from it.
    game.pressBack();
    // Answers the quit question that the back key put above the store.
    game.tap("no");
    game.tap("buy_dot_tier_0");
    game.tap("big_rewarded_video");
    game.waitForText("You get $100,000");
    game.tap("back");
    EXPECT_EQ(popupCount(), 0U);

    // The same button now pays out through the menu, which has to take the reward back once the
    // store is closed.
    game.tap("video_dot");
    game.tap("big_rewarded_video");
    game.waitForText(kVideoPlayed);
}

/// Whether the credit of the menu's own video reward succeeds or fails, the store that was opened meanwhile
/// goes on waiting for its purchase.
class StoreBesideAReward : public MenuPrompts, public testing::WithParamInterface<bool> {};

TEST_P(StoreBesideAReward, KeepsWaitingForItsOwnPurchase) {
    open({.firstMenu = true});
    game.tap("video_dot");
    game.tap("big_rewarded_video");
    game.waitForText(kVideoPlayed);
    game.tap("back");
    game.tap("add");
    game.tapText("$8.99");
    // This is the credit of the menu's reward, still unanswered; the purchase just begun has not
    // asked for one yet.
    ASSERT_EQ(game.peer().heldCount("users/add-chips"), 1U);

    if (GetParam()) {
        game.peer().answer("users/add-chips", R"({"id": 500, "balance": 4000})");
    } else {
        // Each failure but the last leads to another attempt, so the credit fails for good only
        // after kAttempts of them.
        for (int attempt = 0; attempt < RetriedRequest::kAttempts; ++attempt)
            game.peer().fail("users/add-chips");
    }
    game.run(1);
    const auto* store = game.find<BuyChipsPopup>();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->isSpinning());
}

INSTANTIATE_TEST_SUITE_P(MainMenu, StoreBesideAReward, testing::Bool(),
                         [](const auto& info) { return info.param ? "Credited" : "Failed"; });

TEST_F(MenuPrompts, TheCatOffersAnAdHoweverRecentTheLastOne) {
    // An ad shown this very moment would be too recent if the cat kept to the usual pause.
    session.settings.interstitial_time = base::now();
    open({.firstMenu = true});
    const engine::Sprite* cat = support::findCat(game);
    ASSERT_NE(cat, nullptr);
    game.tap(*cat);
    game.tap("yes");
    game.tap("next");
    EXPECT_THAT(callsOf("showBanner"), Contains("showBanner(5)"));
    EXPECT_EQ(popupCount(), 0U);
}

TEST(RandomReward, TheOddsAre70To29To1) {
    std::map<std::int64_t, int> counts;
    // Takes each draw from 0 to 99 once, so the counts are the exact percentages and not a sample.
    for (unsigned draw = 0; draw < 100; ++draw) ++counts[randomRewardFor(draw)];
    EXPECT_EQ(counts, (std::map<std::int64_t, int>{{1000, 70}, {5000, 29}, {100'000, 1}}));
}

}  // namespace
}  // namespace sanvoria
