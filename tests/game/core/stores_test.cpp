/*
 * Tests the two stores that keep JSON documents in the stored settings: the list of players and
 * the user's settings. A document is put in as text, loaded, and compared with the objects read
 * from it and with what the store then wrote back. Unusable documents are replaced by defaults;
 * damaged lists of players are also copied to a file first, so that nothing is lost when the game
 * writes its own version. The remaining tests cover lookups, duplicate ids, friend requests,
 * neighbours by wealth, and language numbers the game does not offer.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <tuple>

#include "base/files.h"
#include "base/format.h"
#include "engine/storage/stored_settings.h"
#include "game/core/player_manager.h"
#include "game/core/settings_manager.h"
#include "game/core/unoffered_language.h"
#include "game/core/utils.h"
#include "support/sandbox.h"

namespace sanvoria {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

engine::StoredSettings& stored() {
    return engine::StoredSettings::getInstance();
}

std::vector<int> idsOf(const std::vector<Player>& players) {
    std::vector<int> ids;
    for (const Player& player : players) ids.push_back(player.player_id);
    return ids;
}

class PlayerStore : public testing::Test {
protected:
    // Sets the text without touching any file, so whatever load() finds is exactly this document.
    void loadFrom(const std::string& document) {
        stored().setString("players", document);
        store.load();
    }

    /// A copy kept next to the stored settings; empty when there is none.
    std::string keptCopy(const std::string& name) const {
        return base::readFile(sandbox.path() + name).value_or("");
    }

    support::Sandbox sandbox;
    // An instance of its own, not the shared one, but both read and write the same stored
    // settings.
    PlayerManager store;
};

TEST_F(PlayerStore, ReplacesAnUnusableDocumentByRobotsAndAGuest) {
    // The last document opens 100,000 lists. A parser that went one call deeper for each would run
    // out of stack, so it has to give up as on any other broken text.
    const std::string documents[] = {"",
                                     R"({"players":[{"name":"A)",
                                     "{}",
                                     "[]",
                                     R"({"players":[]})",
                                     R"({"players":7})",
                                     std::string(100'000, '[')};
    for (const std::string& document : documents) {
        loadFrom(document);
        // Fifteen robots in a fixed order and the guest, 101, at the end; other tests rely on
        // back() being the guest.
        ASSERT_THAT(idsOf(store.players), ElementsAre(1, 2, 6, 0, 14, 4, 3, 9, 7, 11, 12, 10, 13, 5, 8, 101));
        EXPECT_EQ(store.findPlayer(3), Player("Tony", "Hotel chef", 3, 3, 40'000, true, "", 500, 5'000));
        const Player guest = store.players.back();
        // The avatar is drawn at random, so it is taken from the guest itself here and only its
        // range is checked below.
        EXPECT_EQ(guest, Player("Player", "", 101, guest.avatar_index, 3'000));
        EXPECT_THAT(guest.avatar_index, testing::AllOf(testing::Ge(0), testing::Le(14)));
        // The replacement is stored by the load itself, without a call to save().
        EXPECT_THAT(stored().getString("players"), testing::StartsWith(R"({"players":[{"name":"Ken")"));
    }
}

TEST_F(PlayerStore, AGuestDrawsAFreeAvatarThatItsSeedRepeats) {
    const auto guestAvatar = [this](unsigned seed) {
        sandbox.chance().seed(seed);
        store.players.clear();
        // The guest's avatar is the draw of interest; back() reads it because the guest is added
        // last.
        store.setUpDefaultPlayers();
        return store.players.back().avatar_index;
    };
    std::set<int> drawn;
    for (unsigned seed = 0; seed < 100; ++seed) {
        const int avatar = guestAvatar(seed);
        EXPECT_EQ(guestAvatar(seed), avatar) << "seed " << seed;
        drawn.insert(avatar);
    }
    // The hundred seeds reach each of the fifteen avatars and no number outside 0 to 14.
    EXPECT_EQ(drawn, (std::set{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST_F(PlayerStore, WritesItsDocumentWithThePasswordEncrypted) {
    const Player ann("Ann \"A\"", "Pilot", 523, 4, 5'000'000'000, true, "https://p/a.png", 10, 20, "secret",
                     "a@b.c", Player::AvatarMode::FACEBOOK_AVATAR);
    store.players = {ann};
    store.save();

    // Compared as one text, so the order of the members matters too. The balance needs more than
    // 32 bits, and the avatar mode is written as a number.
    EXPECT_EQ(stored().getString("players"),
              R"({"players":[{"name":"Ann \"A\"","occupation":"Pilot","player_id":523,"balance":5000000000,)"
              R"("avatar_index":4,"can_translate":true,"picture_url":"https://p/a.png","min_bet":10,)"
              R"("max_bet":20,"password":")" +
                  Utils::encrypt("secret") + R"(","email":"a@b.c","avatar_mode":1}]})");
    store.load();
    // The password is plain again after loading; encryption concerns only the stored text.
    EXPECT_THAT(store.players, ElementsAre(ann));
}

TEST_F(PlayerStore, ReadsMissingAndMistypedMembersAsTheirDefaults) {
    loadFrom(R"({"players":[{"player_id":7,"name":3,"can_translate":1,"min_bet":"9"},{}]})");
    // A wrong type costs only the member that has it, and an empty entry still counts as a player
    // with every default.
    EXPECT_THAT(store.players, ElementsAre(Player("", "", 7, 0, 0), Player()));
}

TEST_F(PlayerStore, KeepsADamagedDocumentAsAFileAndReadsWhatIsWhole) {
    const std::string account =
        R"({"player_id":523,"balance":9,"email":"a@b.c","password":")" + Utils::encrypt("aB3dE6gH") + R"("})";
    const std::string robot = R"({"player_id":3,"name":"Tony","can_translate":true})";
    // What is still read from each: the account's e-mail, and how many players.
    const std::tuple<std::string, std::string, int> documents[] = {
        {R"({"players":[)" + account + R"(,{"player_id":"7"}]})", "a@b.c", 1},
        {R"({"players":[)" + account + R"(,{"player_id":7,"balance":1.5}]})", "a@b.c", 1},
        {R"({"players":[)" + account + R"(,null]})", "a@b.c", 1},
        {R"({"players":[)" + account + R"(,{"player_id":7,"balance":"9"}]})", "a@b.c", 1},
        // Cut short: the entries before the cut are read.
        {R"({"players":[)" + account, "a@b.c", 1},
        {R"({"players":[)" + robot + "," + account + R"(,{"player_id":7,"na)", "a@b.c", 2},
        {R"({"players":[)" + robot + "," + account.substr(0, 30), "", 1},
        // A list that is no list.
        {R"({"players":523})", "", 16},
        {R"({"players":)" + account + "}", "", 16},
        {R"({"players":"[]"})", "", 16},
        {"[" + account + "]", "", 16},
        // Members of the wrong type are read as their defaults, so the document is kept first.
        {R"({"players":[{"player_id":523,"balance":9,"email":"a@b.c","password":7}]})", "a@b.c", 1},
        {R"({"players":[{"player_id":523,"balance":9,"email":["a@b.c"]}]})", "", 1},
    };
    for (const auto& [document, email, count] : documents) {
        loadFrom(document);
        // The copy must match byte for byte, even when all that could be read was read.
        EXPECT_EQ(keptCopy("players.unreadable"), document);
        // Where the account was not recovered, findPlayer() returns an empty player, so its e-mail
        // is empty too.
        EXPECT_EQ(store.findPlayer(523).email, email) << document;
        EXPECT_EQ(store.players.size(), count) << document;
        // Only for documents that contain the encrypted password and from which the account was
        // read.
        if (email != "" && document.find(Utils::encrypt("aB3dE6gH")) != std::string::npos) {
            EXPECT_EQ(store.findPlayer(523).password, "aB3dE6gH") << document;
        }
        // Frees the plain name; otherwise the next copy would be called players.unreadable-2.
        std::filesystem::remove(sandbox.path() + "players.unreadable");
    }
    // The copy lives in a file of its own, not as a further entry in the stored settings.
    EXPECT_EQ(stored().getString("players.unreadable"), "");

    loadFrom(std::get<0>(documents[0]));
    // Loading again must not make another copy. If it did, the second damaged document below would
    // end up under the number 3.
    store.load();
    loadFrom(std::get<0>(documents[1]));
    EXPECT_EQ(keptCopy("players.unreadable"), std::get<0>(documents[0]));
    EXPECT_EQ(keptCopy("players.unreadable-2"), std::get<0>(documents[1]));
    EXPECT_FALSE(std::filesystem::exists(sandbox.path() + "players.unreadable-3"));
}

TEST_F(PlayerStore, ADocumentAsTheGameWritesItIsNotKeptAside) {
    // Starts from robots and a guest, then turns the guest into an account. Such a list has
    // players with and without a password, and neither kind may be taken for damage.
    store.load();
    store.players.back().email = "a@b.c";
    store.players.back().password = "aB3dE6gH";
    store.save();
    store.load();
    EXPECT_EQ(store.players.back().password, "aB3dE6gH");
    EXPECT_FALSE(std::filesystem::exists(sandbox.path() + "players.unreadable"));
}

TEST_F(PlayerStore, FindsTheLastAndReplacesTheFirstOfEqualIds) {
    // Two entries share the id 7. Replacing changes the first and finding returns the last, so the
    // new entry is not the one found afterwards.
    store.players = {{"First", "", 7, 0, 0}, {"Last", "", 7, 0, 0}};
    store.replacePlayer(7, {"New", "", 7, 0, 0});
    // An unknown id adds nothing; looking it up still gives an empty player.
    store.replacePlayer(999, {"Nobody", "", 999, 0, 0});

    EXPECT_EQ(store.players.front().name, "New");
    EXPECT_EQ(store.findPlayer(7).name, "Last");
    EXPECT_EQ(store.findPlayer(999), Player());
}

TEST_F(PlayerStore, KeepsFriendsAndRequestsApart) {
    store.friends = {{"", "", 5, 0, 0}};
    store.requests = {{"", "", 42, 0, 0}, {"", "", 7, 0, 0}, {"", "", 42, 0, 0}};
    // Both requests with the id 42 go, not just the first.
    store.removeRequest(42);

    EXPECT_THAT(idsOf(store.requests), ElementsAre(7));
    EXPECT_TRUE(store.hasFriend(5));
    // Player 7 is in the requests, which does not make a friend.
    EXPECT_FALSE(store.hasFriend(7));
}

TEST_F(PlayerStore, ListsRicherNeighboursBeforePoorerOnes) {
    store.load();
    EXPECT_EQ(store.sortedPlayers().front().name, "Jade");
    EXPECT_THAT(idsOf(store.getNearestPlayers(101, 3)), ElementsAre(1, 2, 6));
    EXPECT_THAT(idsOf(store.getNearestPlayers(13, 4)), ElementsAre(5, 8, 10, 12));
    // Asking for more than there are gives everyone but the player asked about: 16 less one.
    EXPECT_EQ(store.getNearestPlayers(101, 20).size(), 15u);
    // An id that is not in the list has no place among the others, hence no neighbours.
    EXPECT_THAT(store.getNearestPlayers(999, 3), IsEmpty());
}

class SettingsStore : public testing::Test {
protected:
    static Settings loadFrom(const std::string& document) {
        stored().setString("settings", document);
        SettingsManager::getInstance().load();
        // Returns a copy of the settings alone, so a later load does not change what a test holds.
        return SettingsManager::getInstance();
    }

    support::Sandbox sandbox;
};

TEST_F(SettingsStore, ReplacesAnUnreadableDocumentByTheDefaults) {
    for (const char* document : {"", R"({"settings":{"level":3)"}) {
        // A value left over from before, which must not survive a failed load.
        SettingsManager::getInstance().level = 9;
        EXPECT_EQ(loadFrom(document), Settings());
        EXPECT_EQ(
            stored().getString("settings"),
            R"({"settings":{"language":0,"voice_over":0,"sound_effect_on":true,"background_music_on":true,)"
            R"("a2345_greater":true,"rewarded_video_time":0.0,"rule_viewed":false,"should_ask_reward":true,)"
            R"("should_ask_network_error":true,"buy_chips_rewarded_video_time":0.0,"year_of_birth":0,)"
            R"("interstitial_time":0.0,"ask_like_time":0.0,"has_rated":false,"level":0,)"
            R"("has_welcome_pack_bought":false,"has_popped_announcement":false}})");
    }
}

TEST_F(SettingsStore, ReadsAPartialDocumentWithoutRewritingIt) {
    const std::string document =
        R"({"settings":{"language":2,"should_ask_reward":0,"level":"high","ask_like_time":12}})";
    Settings expected;
    expected.language = Settings::Language::SIMPLIFIED_CHINESE;
    // The two sound settings read as false when they are missing, although a fresh document has
    // them on. Other missing members, and the level given as text, take their usual defaults.
    expected.sound_effect_on = false;
    expected.background_music_on = false;
    expected.should_ask_reward = false;
    expected.ask_like_time = 12;

    EXPECT_EQ(loadFrom(document), expected);
    // Only an unreadable document is replaced; one with gaps stays as it is until the next save.
    EXPECT_EQ(stored().getString("settings"), document);
}

TEST_F(SettingsStore, TakesALanguageOrVoiceThatTheGameDoesNotOfferAsNotYetChosen) {
    using enum Settings::Language;
    using enum Settings::VoiceOver;
    // Language and voice are judged separately: an unknown voice leaves English in place, and an
    // unknown language leaves Cantonese.
    const std::tuple<int, int, Settings::Language, Settings::VoiceOver> cases[] = {
        {3, 2, TRADITIONAL_CHINESE, MANDARIN},
        {kFirstUnoffered, kFirstUnoffered + 1, LANGUAGE_NOT_SET, VOICE_OVER_NOT_SET},
        {-1, 3, LANGUAGE_NOT_SET, CANTONESE},
        {1, kFirstUnoffered, ENGLISH, VOICE_OVER_NOT_SET},
    };
    for (const auto& [storedLanguage, storedVoice, language, voice] : cases) {
        const std::string document =
            base::format(R"({"settings":{"language":%d,"voice_over":%d}})", storedLanguage, storedVoice);
        const Settings loaded = loadFrom(document);
        EXPECT_EQ(loaded.language, language) << document;
        EXPECT_EQ(loaded.voice_over, voice) << document;
    }
}

}  // namespace
}  // namespace sanvoria
