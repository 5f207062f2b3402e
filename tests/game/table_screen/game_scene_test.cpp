/*
 * Shows the table's screen for prepared tables and checks the sprites, pictures, texts and
 * requests that follow. Every case starts a new game driver, passes the gate, fills in the table
 * and only then shows the scene, which therefore meets the table in that state for the first time.
 * The cases cover nonsense values, a deal joined late, the countdown, the leaderboard requests and
 * the layout on different screens.
 */
#include "game/table_screen/game_scene.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <utility>

#include "game/core/translation.h"
#include "game/popups/congratulations_popup.h"
#include "game/table_screen/widgets/progress_sprite.h"
#include "rules/house_rules.h"
#include "support/game_driver.h"
#include "support/seated_table.h"

namespace sanvoria {
namespace {

using State = ChinesePokerGame::State;

// A valid answer whose three lists are empty, so that a refresh can succeed without any entries.
constexpr const char* kEmptyBoard = R"({"last_24_hours":[],"last_7_days":[],"last_30_days":[]})";

TEST(GameScene, ShowsEveryStateOfATableThatMakesNoSense) {
    // Only banker 1 is a seat; -1 and 4 lie just outside the table.
    for (const int banker : {-1, 1, 4}) {
        support::GameDriver game;
        game.passGate();
        ChinesePokerGame& table = support::seatFourPlayers();
        table.banker_position = banker;
        table.game_index = INT32_MAX;
        table.tableScheme = poker::TableScheme(99);
        // Card 3 exists, while 52 and -7 fall on either side of the deck's 0 to 51. The next seat
        // holds more than thirteen cards, and its scores are a number that cannot be negated in 32
        // bits. The bet of INT64_MIN does the same for 64 bits.
        table.seatAt(0)->cards = {3, 52, -7};
        table.seatAt(1)->cards.assign(20, 1000);
        table.seatAt(1)->scores.assign(9, INT32_MIN);
        table.seatAt(2)->natural_type = static_cast<poker::NaturalType>(77);
        table.seatAt(3)->bet = INT64_MIN;

        for (int state = -1; state <= 16; ++state) {
            table.state = static_cast<State>(state);
            game.show<GameScene>();
            game.run(5);
            // Beyond getting through the frames at all, the scene must still show a sprite for
            // each of the four seats.
            EXPECT_EQ(game.all<PlayerSprite>().size(), 4U);
        }
    }
}

TEST(GameScene, ShowsEveryHandThatTheTableHasOpenedWhenItMeetsTheDealLate) {
    for (const State state : {State::OPEN_PLAYER, State::COMPARE, State::SHOW_RESULT, State::SETTLE_AMOUNT,
                              State::GAME_OVER, State::WAIT_ALL_SETTLE}) {
        SCOPED_TRACE(ChinesePokerGame::stateNameFromState(state));
        support::GameDriver game;
        game.passGate();
        ChinesePokerGame& table = support::seatFourPlayers();
        table.banker_position = 1;
        for (int position = 0; position < ChinesePokerGame::kSeats; ++position) {
            auto& cards = table.seatAt(position)->cards;
            // Seat 0 gets cards 0 to 12, seat 1 gets 13 to 25 and so on, which deals the whole
            // deck without a duplicate.
            for (int card = 0; card < 13; ++card) cards.push_back(13 * position + card);
        }
        table.state = state;
        game.show<GameScene>();
        game.run(1);
        // No card may still lie face down, in whichever of these states the scene first meets the
        // table.
        EXPECT_FALSE(game.sees("cardBackground.png"));
    }
}

TEST(GameScene, AWatchersCountdownFollowsTheServicesClock) {
    constexpr int kBet = poker::kBetting.seconds;
    constexpr int kArrange = poker::kArranging.seconds;
    struct Case {
        State state;
        /// By the service's clock; none when the table does not say when its state changed.
        std::optional<int> secondsAgo;
        // The seconds that the countdown should run for, with 0 also standing for no countdown at
        // all.
        int left;
    };
    // A bet phase that began kBet - 5 seconds ago has 5 left, and one that began kBet seconds ago
    // has none. Without a known start nothing is counted down.
    const Case cases[] = {{State::WAIT_BET, kBet - 5, 5},
                          {State::WAIT_BET, kBet, 0},
                          {State::SET_UP_CARD, 25, kArrange - 25},
                          {State::WAIT_BET, {}, 0},
                          {State::SET_UP_CARD, {}, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        support::GameDriver game;
        game.passGate();
        auto& client = ChinesePokerManager::getInstance();
        // The client's clock runs 1000 seconds ahead of the service's. A change 25 seconds ago is
        // thus stored as now - 1000 - 25, and without the skew it would look 1025 seconds old and
        // leave no time to arrange the cards.
        client.clockSkew = 1000;
        client.game.state = test.state;
        client.game.state_changed_at =
            test.secondsAgo ? static_cast<std::int64_t>(base::now()) - 1000 - *test.secondsAgo : 0;
        game.show<GameScene>();
        const auto* countdown = game.find<ProgressSprite>();
        EXPECT_EQ(countdown ? countdown->target : 0, test.left);
    }
}

TEST(GameScene, TheLeaderboardChainEndsAsItsFailuresAllow) {
    enum class End { Congratulations, NetworkProblem };
    // The number of leaderboard requests that get an answer and whether scores can be published
    // decide how many requests go out and how the chain ends.
    struct Case {
        std::int64_t win;
        std::size_t goodRefreshes;
        bool publishingWorks;
        std::size_t refreshes;
        std::size_t publications;
        End end;
    };
    // A request that fails is tried three times in all. With one good refresh, the second takes
    // three attempts, which makes 1 + 3 = 4; with none, both fail and make 6. A win publishes two
    // scores and a loss one, if nothing fails. In these rows the congratulations appear exactly
    // when at least one score was published.
    const Case cases[] = {
        {500, 9, true, 2, 2, End::Congratulations}, {-500, 9, true, 2, 1, End::Congratulations},
        {500, 1, true, 4, 1, End::Congratulations}, {-500, 1, true, 4, 0, End::NetworkProblem},
        {500, 0, true, 6, 0, End::NetworkProblem},  {500, 9, false, 2, 6, End::NetworkProblem},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        support::GameDriver game;
        game.passGate();
        // The count lives in the handler and starts at 0 for every case. Once the good refreshes
        // are used up the peer stays silent, while a failing publication below gets a 500.
        game.peer().on("leaderboard", [&, sent = std::size_t{0}](const auto&) mutable {
            return ++sent <= test.goodRefreshes ? support::reply(kEmptyBoard) : support::noReply();
        });
        game.peer().alwaysAnswer("score", "{}", test.publishingWorks ? 200 : 500);
        // The win goes to the first seat.
        ChinesePokerGame& table = support::seatFourPlayers({test.win});
        table.game_index = 11;
        table.state = State::SETTLE_AMOUNT;

        game.show<GameScene>();
        game.tap("next");
        game.run(1);
        EXPECT_EQ(game.peer().count("leaderboard"), test.refreshes);
        EXPECT_EQ(game.peer().count("score"), test.publications);
        EXPECT_EQ(game.find<CongratulationsPopup>() != nullptr, test.end == End::Congratulations);
        EXPECT_EQ(game.seesText(translated("Network problem message")), test.end == End::NetworkProblem);
    }
}

/// The circle that a round picture fills on the screen.
struct Round {
    engine::Point centre;
    float radius;

    // The middle of the picture is carried through its transform to the screen, and half the
    // scaled width is the radius. This holds for a picture that is evenly scaled and neither
    // turned nor mirrored.
    explicit Round(const engine::Node& picture) {
        const engine::Transform toScreen = picture.toScene();
        const engine::Size size = picture.contentSize();
        centre = toScreen.apply({size.width / 2, size.height / 2});
        radius = toScreen.xAxis.x * size.width / 2;
    }
    bool meets(const Round& other) const {
        // Circles that just touch do not count as meeting, since the distance must be smaller than
        // the two radii together.
        return std::hypot(centre.x - other.centre.x, centre.y - other.centre.y) < radius + other.radius;
    }
};

TEST(GameScene, TheBankersBadgeStaysClearOfTheChatButtonOnEveryShape) {
    // The positions depend on the screen's proportions, so a phone, a squarer 3:4 screen and a
    // very tall one are tried.
    for (const engine::Size screen :
         {support::Stage::kPhone, engine::Size{768, 1024}, engine::Size{1080, 2340}}) {
        support::GameDriver game(screen);
        game.passGate();
        ChinesePokerGame& table = support::seatFourPlayers();
        table.state = State::WAIT_BET;
        for (int banker = 1; banker < ChinesePokerGame::kSeats; ++banker) {
            SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << ", banker " << banker);
            table.banker_position = banker;
            game.show<GameScene>();
            const auto badges = game.pictures("banker.png");
            const auto chat = game.pictures("chat_room_button_off.png");
            // The checks for exactly one picture must stop the test on failure, because the first
            // element of each list is read next.
            ASSERT_EQ(badges.size(), 1U);
            ASSERT_EQ(chat.size(), 1U);
            EXPECT_FALSE(Round(*badges[0]).meets(Round(*chat[0])));
        }
    }
}

}  // namespace
}  // namespace sanvoria
