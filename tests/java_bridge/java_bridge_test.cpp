/*
 * Tests the game's native library from both sides of a real Java virtual machine. Calls on the
 * PaymentManager facade have to reach a Java delegate, which records them as lines of text, and
 * the native methods that Java calls have to reach the C++ callbacks. The function java runs a
 * named step on the Java side and returns its text. A step must set a delegate before requests can
 * arrive; the agreeing, refusing and faulty ones differ in how they respond.
 */
#include <gmock/gmock.h>
#include <jni.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <set>
#include <thread>

#include "base/build_settings.h"
#include "java_bridge/loaded_library.h"

namespace sanvoria {
namespace {

using namespace testing;
using JavaBridge = LoadedLibrary;

/// The size of the RSA key that the text holds; 0 when it holds none.
int bitsOfKey(const std::string& base64) {
    // The decoder takes four characters at a time and writes three bytes for them, so a buffer as
    // long as the text is large enough.
    const std::vector<unsigned char> text(base64.begin(), base64.end());
    std::vector<unsigned char> der(text.size());
    const int size = EVP_DecodeBlock(der.data(), text.data(), static_cast<int>(text.size()));
    // The parser moves this pointer past what it has read, so it must not be the buffer's own. It
    // goes by the lengths inside the data, so zero bytes that the decoder writes for padding do no
    // harm.
    const unsigned char* start = der.data();
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(d2i_PUBKEY(nullptr, &start, size),
                                                             EVP_PKEY_free);
    return key ? EVP_PKEY_get_bits(key.get()) : 0;
}

TEST_F(JavaBridge, ExportsOnlyTheLoadEntryAndTheSixteenNativeMethods) {
    const auto names = exportedNames();
    EXPECT_THAT(names, Contains(StartsWith("Java_com_zorbela_lib_ZBPaymentManager_")).Times(16));
    EXPECT_THAT(names, Contains("JNI_OnLoad"));
    // Sixteen methods and the load entry make 17, so any further exported symbol fails here.
    EXPECT_THAT(names, SizeIs(17));
}

TEST_F(JavaBridge, ReachesEveryJavaMethodWithItsArguments) {
    java("setAgreeingDelegate");
    auto& game = facade();
    // Each line is what Java should record for the call beside it. Banner positions lose their
    // fraction towards zero and stop at the limits of int: 2.9 becomes 2, -1.5 becomes -1 and 1e20
    // becomes 2147483647. The emoji needs two UTF-16 units in Java, and a byte that is not valid
    // UTF-8 arrives as U+FFFD. The link given to showAppLink is not passed on.
    const std::pair<const char*, std::function<void()>> requests[] = {
        {"onPay(16)", [&] { game.pay(PaymentType::Pack9); }},
        {"onSetUpPayment()", [&] { game.setUpPayment(); }},
        {"onInAppEnabled()", [&] { EXPECT_TRUE(game.inAppEnabled()); }},
        {"onShowBanner2(10, 0, 0, 0)", [&] { game.showBanner(BannerType::StoreVideo); }},
        {"onShowBanner2(2, 7, 2147483647, -1)", [&] { game.showBanner(2.9f, 7, 1e20f, -1.5f); }},
        {"onShowBanner(false)", [&] { game.hideBanner(); }},
        {"onLoadBanner(5)", [&] { game.loadBanner(BannerType::Interstitial); }},
        {"onHasBanner(9)", [&] { EXPECT_TRUE(game.hasBanner(BannerType::MenuVideo)); }},
        {"onIsBannerLoading(2)", [&] { EXPECT_TRUE(game.isBannerLoading(BannerType::TableBanner)); }},
        {"onHasAdInitialized()", [&] { EXPECT_TRUE(game.hasAdInitialized()); }},
        {"onLoadAnotherBanner()", [&] { game.loadAnotherBanner(); }},
        {"onAppWall()", [&] { game.goAppWall(); }},
        {"onTrackEvent(score_reach)", [&] { game.trackEvent(PaymentManager::SCORE_REACH); }},
        {"onTrackEventWithParameter(language, 2)", [&] { game.trackEventWithParameter("language", "2"); }},
        {"onEarnVirtualCurrency(450000000000)", [&] { game.earnVirtualCurrency(450'000'000'000); }},
        {"onSpendVirtualCurrency(avatar_3, 5000000000)",
         [&] { game.spendVirtualCurrency("avatar_3", 5'000'000'000); }},
        {"onLevelUp(avatar_3, 27)", [&] { game.levelUp("avatar_3", 27); }},
        {"onPostScore(avatar_3, 13, -6000000000)", [&] { game.postScore("avatar_3", 13, -6'000'000'000); }},
        {"onLoginFacebook()", [&] { game.loginFacebook(); }},
        {"onGetFacebookId()", [&] { EXPECT_EQ(game.getFacebookId(), "贏😀"); }},
        {"onFacebook()", [&] { game.goFacebook(); }},
        {"onInviteFriends()", [&] { game.inviteFriends(); }},
        {"onShare(贏😀, broken \uFFFD)", [&] { game.share("贏😀", "broken \xFF"); }},
        {"onShareScreen(, text)", [&] { game.shareScreen("", "text"); }},
        {"onRateUs()", [&] { game.rateUs(); }},
        {"onFeedback(subject)", [&] { game.feedback("subject"); }},
        {"onOpenLink(link)", [&] { game.openLink("link"); }},
        {"onShowAppLink()", [&] { game.showAppLink("dropped"); }},
        {"onShowMore()", [&] { game.showMore(); }},
        {"onHasPrivacyChecked()", [&] { EXPECT_TRUE(game.hasPrivacyChecked()); }},
        {"onIsInEuropeanEconomicArea()", [&] { EXPECT_TRUE(game.isInEuropeanEconomicArea()); }},
        {"onShowPrivacyForm()", [&] { game.showPrivacyForm(); }},
        {"onSetAudience(1)", [&] { game.setAudience(Audience::ADULT); }},
        {"onRequestText(Code)", [&] { game.requestText("Code"); }},
        {"onKeepAwake(true)", [&] { game.keepAwake(true); }},
        {"onFinish()", [&] { game.finish(); }},
        {"onIsOnline()", [&] { EXPECT_TRUE(game.isOnline()); }},
        {"onCreateServer(den)", [&] { game.createServer("den"); }},
        {"onDestroyServer()", [&] { game.destroyServer(); }},
        {"onJoinServer(den)", [&] { game.joinServer("den"); }},
        {"onLeaveServer()", [&] { game.leaveServer(); }},
        {"onSendServer(data)", [&] { EXPECT_TRUE(game.sendServer("data")); }},
        {"onSendClient(Ann, data)", [&] { EXPECT_TRUE(game.sendClient("Ann", "data")); }},
        {"onSendAllClients(data)", [&] { EXPECT_TRUE(game.sendAllClients("data")); }},
    };

    std::vector<std::string> expected;
    std::set<std::string> methods;
    for (const auto& [line, request] : requests) {
        request();
        expected.push_back(line);
        // Cuts the line before its bracket, so "onPay(16)" counts as onPay.
        methods.insert(expected.back().substr(0, expected.back().find('(')));
    }
    // Comparing the whole record also shows that no request made an extra call and that the order
    // was kept.
    EXPECT_EQ(linesOf(java("recordedCalls")), expected);
    // There are 44 requests but 43 names, because onShowBanner2 is called in two ways.
    EXPECT_THAT(methods, SizeIs(43));
}

TEST_F(JavaBridge, RequestsThatJavaDoesNotServeStayInTheLibrary) {
    java("setAgreeingDelegate");
    auto& game = facade();
    game.finishTransaction(PaymentType::Pack1);
    game.loginApple();
    game.subscribeChannel("table");
    game.unsubscribeChannel("table");
    EXPECT_TRUE(game.isTrackingEnabled());
    // The joined text is empty only if all three are.
    EXPECT_EQ(game.getFacebookAccessToken() + game.getAppleId() + game.getAppleAuthorizationCode(), "");
    EXPECT_EQ(java("recordedCalls"), "");
}

TEST_F(JavaBridge, PassesOnFalseAndTakesNullForAnEmptyText) {
    java("setRefusingDelegate");
    EXPECT_FALSE(facade().isOnline());
    EXPECT_EQ(facade().getFacebookId(), "");
    // The record proves that both answers came from Java and were not defaults given without a
    // call.
    EXPECT_EQ(java("recordedCalls"), "onIsOnline()\nonGetFacebookId()");
}

// While a Java exception is pending, most JNI calls are not allowed, so the library has to clear
// it before it returns. The last request, rateUs, arrives only if the failures before it left
// nothing behind.
TEST_F(JavaBridge, AMissingOrThrowingMethodGivesTheDefaultAndSparesTheNextCall) {
    java("setFaultyDelegate");
    auto& game = facade();
    EXPECT_FALSE(game.isOnline());
    game.share("title", "text");
    game.trackEvent("throws");
    EXPECT_FALSE(game.hasBanner(BannerType::MenuVideo));
    EXPECT_EQ(game.getFacebookId(), "");
    game.rateUs();
    EXPECT_EQ(java("recordedCalls"), "onRateUs()");
}

TEST_F(JavaBridge, HoldsOnToNeitherTextsNorAReplacedDelegate) {
    java("setFaultyDelegate");
    // The delegate in use is still held, which also shows that the count can find something. After
    // the replacement the count has to fall to 0.
    EXPECT_EQ(java("countSurvivors"), "1");
    java("setAgreeingDelegate");
    // The calling thread never returns to Java, so nothing releases local references for it. The
    // library has to drop both texts after each call, or they would add up here.
    for (int i = 0; i < 100; ++i) facade().share("title", "text");
    EXPECT_EQ(java("countSurvivors"), "0");
}

TEST_F(JavaBridge, AttachesAThreadThatJavaDoesNotKnow) {
    java("setAgreeingDelegate");
    // An environment pointer is valid only on its own thread, so the library has to attach this
    // one before it can call Java. The join makes sure that the call is recorded before the check.
    std::thread([&game = facade()] {
        game.rateUs();
        // The library never detaches a thread, and the machine would wait for this one at its end.
        JavaVM* machine = nullptr;
        JNI_GetCreatedJavaVMs(&machine, 1, nullptr);
        machine->DetachCurrentThread();
    }).join();
    EXPECT_EQ(java("recordedCalls"), "onRateUs()");
}

TEST_F(JavaBridge, EveryNativeMethodReachesItsCallback) {
    std::vector<std::string> heard;
    // Makes a callback for any arguments that adds one line: the name, then each argument after a
    // space. A payment gives "paid 13 1", a callback without arguments just its name. Texts are
    // printed in quotes. The name is copied because the callback outlives this call.
    const auto note = [&](std::string name) {
        return [&heard, name](const auto&... arguments) {
            heard.push_back((name + ... + (" " + PrintToString(arguments))));
        };
    };
    std::vector<std::string> texts;
    auto& game = facade();
    game.onTextReceivedCallback = [&](const std::string& text) { texts.push_back(text); };
    // The type is turned into its number, so that the line does not depend on how an enum is
    // printed.
    game.processCallback = [&](PaymentType type, int result) {
        note("paid")(static_cast<int>(type), result);
    };
    game.processBannerCallback = note("banner");
    game.onRewardReceivedCallback = note("reward");
    game.onRewardedVideoReceivedCallback = note("video loaded");
    game.onRewardedVideoFinishedCallback = note("video finished");
    game.onInterstitialFinishedCallback = note("interstitial finished");
    game.onFacebookLoggedInCallback = note("facebook");
    game.onRemoteConfigIntUpdatedCallback = note("config");
    game.onServerCreatedCallback = note("created");
    game.onServerJoinedCallback = note("joined");
    game.onDataReceivedCallback = note("data");
    game.onStateChangedCallback = note("state");

    // One step calls the native methods in a fixed order, so the list below checks the order as
    // well as the arguments.
    java("notifyEverything");
    EXPECT_THAT(heard, ElementsAre("paid 13 1", "banner", "reward", "video loaded", "video finished",
                                   "interstitial finished", "facebook true", "config 2 600", "created false",
                                   "joined true", R"(data "Ann" "hello")", R"(state "Bo" 3)"));
    EXPECT_THAT(texts, ElementsAre("贏😀", "half ? pair", ""));
    EXPECT_EQ(game.priceOf(PaymentType::Pack1), "€0,99");
}

TEST_F(JavaBridge, ServesTheConfigurationOnceTheDelegateIsSet) {
    // Without a delegate every key gives an empty text, but the number of lines is the same.
    EXPECT_THAT(linesOf(java("readConfiguration")), AllOf(SizeIs(44), Each("")));

    java("setAgreeingDelegate");
    const auto lines = linesOf(java("readConfiguration"));
    // The lines begin with key -1, so key 0 is at index 1 and key 42 at index 43, the last of the
    // 44.
    const auto value = [&](int key) { return lines.at(key + 1); };
    EXPECT_EQ(value(-1) + value(42), "");
    // These two are the keys just outside the range, -1 and 42, so each key from 0 to 41 has a
    // value.
    EXPECT_THAT(lines, Contains("").Times(2));
    // A key is spread over three values and can be decoded only when they are joined in order: 78,
    // 219 and 95 characters make 392, a multiple of four.
    EXPECT_EQ(bitsOfKey(value(0) + value(1) + value(2)), 2048);
    EXPECT_EQ(bitsOfKey(value(3) + value(4) + value(5)), 3072);
    const std::size_t lengths[] = {78, 219, 95, 237, 164, 163, 20, 38, 38};
    for (int key = 0; key < std::ssize(lengths); ++key) EXPECT_THAT(value(key), SizeIs(lengths[key])) << key;
    for (const int key : {9, 10, 14, 22, 34})
        EXPECT_THAT(value(key), EndsWith("/" + std::string(base::settings::kAdUnit2))) << key;
    EXPECT_EQ(value(20), base::settings::kPlatformToken1);
}

}  // namespace
}  // namespace sanvoria
