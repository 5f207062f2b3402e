// A monkey plays the whole game from the first launch, on a network that drops, delays, reorders and garbles.
// SANVORIA_RANDOM_INPUTS and SANVORIA_RANDOM_SEED make the run longer or another.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>

#include "desktop/phone.h"
#include "engine/scene/application.h"
#include "game/core/translation.h"
#include "game/frontend/main_scene.h"
#include "game/table_screen/game_scene.h"
#include "support/effort.h"
#include "support/fake_workstation.h"
#include "support/online_game.h"
#include "support/table_player.h"

namespace sanvoria {
namespace {

// The moves, the dealer and the game's own chance all start from the same seed, so the seed is the
// number to note down when a run fails.
class Monkey {
public:
    explicit Monkey(unsigned seed) : random_(seed) {
        game_.frameSeconds = 0.1;
        game_.services().dealer().seed(seed);
        game_.chance().seed(seed);
        ann_.sit(ann_.findTable(), 1);
        ann_.playAlong();
        game_.launch();
    }

    void act() {
        struct Move {
            unsigned weight;
            void (Monkey::*make)();
        };
        // The weights must add up to 1000, the limit of the draw below. With a smaller sum the
        // loop could walk past the end of the array, and with a larger one the last moves would be
        // made too seldom or never.
        static constexpr std::array<Move, 10> kMoves{{{520, &Monkey::pressAButton},
                                                      {150, &Monkey::tapAnywhere},
                                                      {50, &Monkey::drag},
                                                      {15, &Monkey::pressBack},
                                                      {30, &Monkey::type},
                                                      {5, &Monkey::visitBackground},
                                                      {130, &Monkey::wait},
                                                      {85, &Monkey::troubleNetwork},
                                                      {10, &Monkey::letAnnAct},
                                                      {5, &Monkey::goAndSit}}};
        unsigned draw = below(1000);
        // Takes each weight off the draw until the rest fits the current move. A draw of 700
        // becomes 180 after pressAButton and 30 after tapAnywhere, which is below 50, so it is a
        // drag.
        const Move* move = kMoves.begin();
        while (draw >= move->weight) draw -= (move++)->weight;
        (this->*move->make)();
        if (isOver()) relaunch();
    }

    /// With a sound network again, a sensible person must get from wherever he is to the bare main menu.
    testing::AssertionResult findsTheWayHome() {
        game_.services().endMishaps();
        // The 400 attempts run for at least 280 s of game time, so a screen that only needs time
        // to pass is not taken for a dead end.
        for (int attempt = 0; attempt < 400; ++attempt) {
            if (isOver()) relaunch();
            if (game_.find<MainScene>() && !game_.find<Popup>()) return testing::AssertionSuccess();
            takeAStepHome();
            game_.run(0.7);
        }
        return testing::AssertionFailure() << "no way out of " << game_.describe();
    }

    void forgetRecords() {
        game_.services().forgetRequests();
        game_.playedEffects().clear();
    }

private:
    // Gives 0 to limit - 1. The limit must not be zero, which is why callers rule out an empty
    // list or add one to a size that may be zero.
    unsigned below(std::size_t limit) { return static_cast<unsigned>(random_() % limit); }
    engine::Point anywhere() { return {static_cast<float>(below(640)), static_cast<float>(below(1136))}; }

    /// The farewell's button, and the notice for children, which rightly has none, end a run.
    bool isOver() {
        return game_.director().isQuitRequested() ||
               (Session::getInstance().settings.year_of_birth == 0 && game_.find<PopupSprite>() &&
                game_.seesText(translated("Not allow to play")));
    }

    void relaunch() {
        game_.relaunch();
        phone_ = desktop::Phone(std::make_shared<support::FakeWorkstation>());
    }

    void pressAButton() {
        auto buttons = game_.all<engine::MenuItem>();
        std::erase_if(buttons, [this](const auto* button) { return !game_.isReachable(*button); });
        if (buttons.empty()) return game_.step();
        const engine::Point place = game_.centreOf(*buttons[below(buttons.size())]);
        // One press in eight is a triple tap. The place was worked out beforehand, since the first
        // tap may take the button away and the others then hit whatever has come up there.
        for (unsigned taps = below(8) == 0 ? 3 : 1; taps > 0; --taps) game_.tapAt(place);
    }

    void tapAnywhere() { game_.tapAt(anywhere()); }
    void drag() { game_.drag(anywhere(), anywhere()); }
    void pressBack() { game_.pressBack(); }
    void wait() { game_.run(below(12) == 0 ? 12 : 0.6); }

    void type() {
        constexpr std::array kTexts{"",         "Bob", "%s%n", "../../x", "一二三四五六七八九十😀",
                                    "\xFF\xC0", "a\nb"};
        std::string text;
        for (unsigned times = 1 + below(3) * 20; times > 0; --times) text += kTexts[below(kTexts.size())];
        // The code of the account reset is the last line of its prompt.
        for (const engine::Label* label : game_.labels("\n")) {
            // A label whose last line has six characters supplies that line in place of the random
            // text, which would hardly ever match it.
            if (const auto code = label->text().substr(label->text().rfind('\n') + 1); code.size() == 6)
                text = code;
        }
        game_.director().input().textTyped(text);
        game_.director().input().keyPressed(engine::Key::Enter);
        game_.director().input().keyReleased(engine::Key::Enter);
        game_.step();
    }

    void visitBackground() {
        engine::Application::current()->enterBackground();
        game_.step(below(200));
        engine::Application::current()->enterForeground();
    }

    void troubleNetwork() {
        constexpr std::array kBodies{"", "{}", "[]", "null", "<html>", "[1,{}]", R"({"id":"x","state":[]})"};
        const std::array<support::Mishap, 6> mishaps{{
            {.answer = support::noReply(), .reachesServices = below(2) == 0},
            {.answer = support::reply("", below(2) ? 500 : 409)},
            {.answer = support::reply(kBodies[below(kBodies.size())]), .reachesServices = below(2) == 0},
            {.delay = below(80) / 10.0},
            {.answerDelay = below(80) / 10.0},
            {.garble = [this](std::string& body) { garble(body); }},
        }};
        support::Mishap mishap = mishaps[below(mishaps.size())];
        // One to three requests are hit. Three matters, as an action is given up after three
        // failures and the network message is shown.
        mishap.times = 1 + static_cast<int>(below(3));
        game_.services().endMishaps();
        // A garbling mishap keeps a pointer to this monkey and may be called after the function
        // has returned, so the object must stay where it is.
        game_.services().befall("", mishap);
    }

    /// Cuts the body or changes its values, but for ids: no client can see through a lie about who it is.
    void garble(std::string& body) {
        constexpr std::array kValues{"-1",
                                     "4",
                                     "13",
                                     "99",
                                     "null",
                                     "true",
                                     "\"x\"",
                                     "[]",
                                     "1e99",
                                     "2147483647",
                                     "-9223372036854775808",
                                     "9223372036854775807"};
        // One body in four is cut to a length from 0 to its full size. The added one keeps the
        // limit above zero for an empty body.
        if (below(4) == 0) return body.resize(below(body.size() + 1));
        for (int change = 0; change < 3; ++change) {
            // Starts at a random place and looks for the next value. In {"bet":50} a start at 2
            // finds the colon at 6, the value ends before the brace at 9, and the length is 9 - 6
            // - 1 = 2, so 50 is replaced.
            const std::size_t before = body.find_first_of(":[,", below(body.size() + 1));
            if (before == std::string::npos || body.substr(0, before).ends_with("id\"")) continue;
            // A quoted text or an object has length 0 and is left alone. When the digits reach the
            // end of the body the length is huge, and replace stops at the end by itself.
            const std::size_t length = body.find_first_not_of("-0123456789", before + 1) - before - 1;
            if (length > 0) body.replace(before + 1, length, kValues[below(kValues.size())]);
        }
    }

    void letAnnAct() {
        ann_.askFriendship(game_.userId());
        ann_.say("100% %s \xF0\x9F\x98\x80");
        if (below(4) == 0) ann_.quit();
        ann_.sit(ann_.findTable(), static_cast<int>(below(4)));
        if (below(10) == 0) game_.services().restart();
    }

    /// Left to chance, the monkey would seldom see a deal to its end.
    void goAndSit() {
        for (const char* button : {"single_game", "table_0", "select", "chip_50", "tick", "next"}) {
            // The condition does the tapping itself and ends the wait once it has hit. A button
            // that cannot be tapped within 6 s is passed over, so the walk also works from halfway
            // in.
            if (game_.runUntil([&] { return tapIfReachable(button); }, 6)) game_.run(1);
        }
    }

    // Of several reachable pictures with this name, taps the one with the smallest y. Returns
    // false, with nothing tapped, when there is none.
    bool tapIfReachable(std::string_view picture) {
        auto found = game_.pictures(picture);
        std::erase_if(found, [this](const auto* sprite) { return !game_.isReachable(*sprite); });
        if (found.empty()) return false;
        game_.tap(**std::ranges::min_element(
            found, {}, [this](const auto* sprite) { return game_.centreOf(*sprite).y; }));
        return true;
    }

    void takeAStepHome() {
        // At a table with nothing laid over it, the way out is the back key and then a yes. If no
        // yes turns up, the buttons below are tried.
        if (game_.find<GameScene>() && game_.director().overlay().children().empty()) {
            game_.pressBack();
            game_.run(0.6);
            if (tapIfReachable("yes")) return;
        }
        // The order matters: no comes first and yes last, so that he turns offers down and agrees
        // only where no other button helps.
        for (const char* button : {"no", "next", "back", "guest_log_in", "yes"}) {
            if (tapIfReachable(button)) return;
        }
    }

    std::mt19937 random_;
    support::OnlineGame game_;
    desktop::Phone phone_{std::make_shared<support::FakeWorkstation>()};
    support::RemotePlayer ann_{game_.services(), "Ann", 3000};
};

// Asks for the way home after every 300 inputs, which makes 20 checks for the default of 6000.
// Inputs after the last multiple of 300 are followed by no check.
TEST(RandomPlay, NothingBreaksAndEveryScreenHasAWayOut) {
    constexpr unsigned kInputsBetweenChecks = 300;
    const unsigned inputs = support::numberFromEnvironment("SANVORIA_RANDOM_INPUTS", 6000);
    Monkey monkey(support::numberFromEnvironment("SANVORIA_RANDOM_SEED", 1));
    for (unsigned input = 1; input <= inputs; ++input) {
        monkey.act();
        if (input % kInputsBetweenChecks != 0) continue;
        ASSERT_TRUE(monkey.findsTheWayHome()) << "after " << input << " inputs";
        monkey.forgetRecords();
    }
}

}  // namespace
}  // namespace sanvoria
