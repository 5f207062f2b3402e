/*
 * Follows the session through saving, loading and restarting the game. What survives is the
 * settings document, the list of players and the stored id that says which of them is playing;
 * loading joins the three again. Much of the work concerns damage: an id that cannot be read, or a
 * list that is cut short or has wrong types, must still lead to the stored account where enough of
 * it is left, and otherwise to a fresh guest. The last tests cover values and save requests that
 * arrive through the payment manager, and the rule for elapsed intervals.
 */
#include "game/core/session.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/files.h"
#include "engine/storage/stored_settings.h"
#include "game/core/utils.h"
#include "game/platform/payment_manager.h"
#include "support/sandbox.h"
#include "support/stored_state.h"

namespace sanvoria {
namespace {

using support::loadStoredState;

class SessionTest : public testing::Test {
protected:
    // Drops what is held in memory and loads from what was stored, so only saved state comes back.
    // The result is the shared session, not a copy.
    Session& relaunch() {
        sandbox.restart();
        return loadStoredState();
    }

    support::Sandbox sandbox;
};

TEST_F(SessionTest, KeepsThePlayerAndEverySettingAcrossARestart) {
    // Only background_music_on equals its default here, yet its loss would show as well: a
    // settings document without that member is read as false.
    const Settings settings{.language = Settings::Language::TRADITIONAL_CHINESE,
                            .voice_over = Settings::VoiceOver::MANDARIN,
                            .sound_effect_on = false,
                            .background_music_on = true,
                            .a2345_greater = false,
                            .rewarded_video_time = 1'750'000'000.123456,
                            .buy_chips_rewarded_video_time = 12.5,
                            .year_of_birth = 1990,
                            .rule_viewed = true,
                            .should_ask_reward = false,
                            .should_ask_network_error = false,
                            .interstitial_time = 3,
                            .ask_like_time = 4,
                            .has_rated = true,
                            .level = 27,
                            .has_welcome_pack_bought = true,
                            .has_popped_announcement = true};
    const Player player("小明", "", 101, 3, 4'000'000'000'000'000'000, false, "", 50, 1'000'000, "aB3dE6gH");
    Session& session = loadStoredState();
    session.settings = settings;
    session.player = player;
    session.token = "for one run only";
    session.save();

    const Session& next = relaunch();
    EXPECT_EQ(next.settings, settings);
    EXPECT_EQ(next.player, player);
    EXPECT_EQ(next.token, "");
    // Loading fills the session's own settings; this separate instance keeps its defaults.
    EXPECT_EQ(Settings::getInstance(), Settings());
}

TEST_F(SessionTest, LoadingAgainDropsUnsavedChangesButKeepsTheRun) {
    Session& session = loadStoredState();
    session.player.balance = 1;
    session.settings.level = 4;
    session.token = "kept";
    session.mainMenuShown = true;

    loadStoredState();
    // The first load stored a new guest with 3,000 chips, and since nothing was saved afterwards,
    // that is what the second load finds. The token is not part of the stored state, so loading
    // leaves it alone.
    EXPECT_EQ(session.player.balance, 3'000);
    EXPECT_EQ(session.settings.level, 0);
    EXPECT_EQ(session.token, "kept");
    EXPECT_FALSE(session.mainMenuShown);
}

TEST_F(SessionTest, StartsOverWhenTheStoredIdNamesNobody) {
    Session& session = loadStoredState();
    session.player.balance = 1;
    session.save();
    // A well-formed id that no entry in the list carries. The game goes on as a new guest, so even
    // the saved balance of 1 is gone, and the guest's id is written back.
    engine::StoredSettings::getInstance().setInteger("playerID", 12'345);

    const Player player = relaunch().player;
    EXPECT_EQ(player.player_id, 101);
    EXPECT_EQ(player.balance, 3'000);
    EXPECT_EQ(engine::StoredSettings::getInstance().getInteger("playerID"), 101);
}

TEST_F(SessionTest, AnUnreadableStoredIdFindsTheStoredAccount) {
    Session& session = loadStoredState();
    session.player.player_id = 523;
    session.player.email = "a@b.c";
    session.player.password = "aB3dE6gH";
    session.player.balance = 20'000;
    // Puts the account in the guest's place in the list. Otherwise the list would hold no entry
    // with the id 523 for a later load to find.
    PlayerManager::getInstance().replacePlayer(Player::kGuestId, session.player);
    session.save();
    const Player account = session.player;
    // The file is read directly below, so pending changes have to reach the disk first.
    ASSERT_TRUE(engine::StoredSettings::getInstance().flush());
    const std::string file = sandbox.path() + std::string(engine::StoredSettings::kFileName);
    const std::string whole = base::readFile(file).value();
    ASSERT_NE(whole.find(R"("playerID":523)"), std::string::npos);

    // Text, a negative number, a number beyond 32 bits and zero: none can be a player's id, so
    // they count as unreadable, unlike an id that merely names nobody. The account is then found
    // in the list and its id stored again.
    for (const char* id : {R"("523")", "-523", "5000000000", "0"}) {
        std::string damaged = whole;
        // 14 is the length of "playerID":523 with its quotes, so exactly the member and its value
        // are exchanged.
        damaged.replace(damaged.find(R"("playerID":523)"), 14, std::string(R"("playerID":)") + id);
        // Nothing may be left pending when the damaged text is put in place, or a later flush
        // would write over it.
        ASSERT_TRUE(engine::StoredSettings::getInstance().flush());
        ASSERT_TRUE(base::writeFileAtomically(file, damaged));
        EXPECT_EQ(relaunch().player, account) << id;
        EXPECT_EQ(engine::StoredSettings::getInstance().getInteger("playerID"), 523) << id;
    }
}

TEST_F(SessionTest, ADamagedListOfPlayersKeepsTheStoredAccountOrACopyOfIt) {
    const std::string account = R"({"player_id":523,"balance":20000,"email":"a@b.c","password":")" +
                                Utils::encrypt("aB3dE6gH") + R"("})";
    const std::string robot = R"({"player_id":3,"name":"Tony","can_translate":true})";
    // The flag tells whether player 523 is back after the restart. An entry that stands whole
    // before a cut is enough. So is one with a mistyped id or balance, provided both e-mail and
    // password can be read and it does not name a different id. In the other cases the guest 101
    // takes over, and only the copy on disk still has the data.
    const std::pair<std::string, bool> documents[] = {
        {R"({"players":523})", false},
        {R"({"players":[)" + robot + "," + account + R"(,{"player_id":7,"na)", true},
        {R"({"players":[)" + robot + "," + account.substr(0, 40), false},
        {R"({"players":[)" + robot + "]}", false},
        {R"({"players":{"0":)" + account + "}}", false},
        {R"({"players":[{"player_id":523,"balance":"20000","email":"a@b.c"}]})", false},
        // The e-mail and password log in again, as the stored id unless the entry names another.
        {R"({"players":[)" + robot + R"(,{"player_id":"523","balance":"20000","email":"a@b.c","password":")" +
             Utils::encrypt("aB3dE6gH") + R"("}]})",
         true},
        {R"({"players":[{"player_id":777,"balance":"20000","email":"a@b.c","password":")" +
             Utils::encrypt("aB3dE6gH") + R"("}]})",
         false},
    };
    const std::string copy = sandbox.path() + "players.unreadable";
    for (const auto& [document, readable] : documents) {
        auto& stored = engine::StoredSettings::getInstance();
        stored.setString("players", document);
        // Set anew each round, since a round that failed has left the guest's id here.
        stored.setInteger("playerID", 523);
        const Player player = relaunch().player;
        EXPECT_EQ(base::readFile(copy).value_or(""), document);
        EXPECT_EQ(player.player_id, readable ? 523 : 101) << document;
        if (readable) {
            EXPECT_EQ(player.password, "aB3dE6gH") << document;
        }
        // Were it left in place, the next round's copy would get a numbered name and the
        // comparison would read the old one.
        std::filesystem::remove(copy);
    }

    // The account of a device that was reset is gone on purpose.
    engine::StoredSettings::getInstance().setString("players", R"({"players":[)" + account + "]}");
    engine::StoredSettings::getInstance().setInteger("playerID", 101);
    EXPECT_EQ(relaunch().player.player_id, 101);
    EXPECT_FALSE(std::filesystem::exists(copy));
}

TEST_F(SessionTest, TakesRemoteConfigurationFromThePlatform) {
    const Session& session = loadStoredState();
    loadStoredState();
    // Indices 0 to 6 are taken, with the values 10 to 16; -1 and 7 change nothing. The fourth and
    // seventh are flags, for which 13 and 16 count as true.
    for (int index = -1; index <= 7; ++index)
        PaymentManager::getInstance().onRemoteConfigIntUpdated(index, 10 + index);
    EXPECT_EQ(session.remoteConfig, (RemoteConfig{10, 11, 12, true, 14, 15, true}));
}

TEST_F(SessionTest, SavesAtThePlatformsRequestOnlyOnceLoaded) {
    loadStoredState().player.balance = 77;
    PaymentManager::getInstance().process(PaymentType::SavedItem, 1);

    sandbox.restart();
    // The session exists but has not been loaded. Saving it now would put its empty state over the
    // balance of 77.
    Session::getInstance();
    PaymentManager::getInstance().process(PaymentType::SavedItem, 1);
    EXPECT_EQ(relaunch().player.balance, 77);
}

TEST_F(SessionTest, AnIntervalHasPassedOnlyWhenExceeded) {
    sandbox.clock().set(1'300);
    // Exactly 300 seconds have passed, which is not yet more than 300; from 999.5 it is 300.5. A
    // time 301 seconds ahead of the clock counts as passed too, so a clock that was set back does
    // not hold up the wait.
    EXPECT_FALSE(intervalHasPassed(1'000, 300));
    EXPECT_TRUE(intervalHasPassed(999.5, 300));
    EXPECT_TRUE(intervalHasPassed(1'601, 300));
}

}  // namespace
}  // namespace sanvoria
