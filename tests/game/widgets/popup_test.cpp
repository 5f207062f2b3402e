/*
 * Opens popups on a screen and presses their buttons to check what they shield, when the screen is
 * dimmed, how they close and how they scale. The last test turns to widgets, whose requests are
 * matched with posted results by event name and id.
 */
#include <gmock/gmock.h>

#include "engine/nodes/color_layer.h"
#include "game/core/web_request.h"
#include "support/game_driver.h"

namespace sanvoria {
namespace {

using testing::ElementsAre;

// A tag identifies an open popup: a second notice with the same tag is refused while the first is
// up.
enum class Tag { First = 1001, Second };

class Popups : public testing::Test {
protected:
    bool isDimmed() { return game.find<engine::ColorLayer>() != nullptr; }

    support::GameDriver game;
    Screen& screen = game.showBackdrop();
};

TEST_F(Popups, OpenOnceShieldTheScreenAndDimItWhileAnyIsUp) {
    int pressesBeneath = 0;
    const auto& beneath =
        screen.addButton({buttonFaces("next"), [&] { ++pressesBeneath; }, nullptr, {.at = {50, 1100}}});
    ASSERT_TRUE(screen.popNotice(Tag::First, "one"));
    EXPECT_FALSE(screen.popNotice(Tag::First, "again"));
    // The popup takes this tap. The final count of 1 comes from the tap after both popups are
    // gone.
    game.tap(beneath);
    // The dimming is not there at once; it is found after the game has run for a while.
    EXPECT_FALSE(isDimmed());

    screen.popNotice(Tag::Second, "two");
    game.tap("back");
    game.run(1);
    EXPECT_FALSE(screen.isOpen(Tag::Second));
    // Closing the second popup must not lift the dimming, because the first is still open.
    EXPECT_TRUE(isDimmed());

    screen.removeLayer(Tag::First);
    EXPECT_FALSE(isDimmed());
    game.tap(beneath);
    EXPECT_EQ(pressesBeneath, 1);
}

TEST_F(Popups, AClosingPopupTakesNoMorePresses) {
    std::vector<int> answers;
    screen.popQuestion(Tag::First, "Sure?", [&](PopupSprite& box, int button) {
        answers.push_back(button);
        // The 99 marks the end of closing, so the order of the answers shows that the callback
        // runs after the press.
        screen.closeLayer(box, [&] { answers.push_back(99); });
    });
    game.tap("yes");
    // Pressed while the box is closing: it adds neither an answer nor a second click sound.
    game.tap(*game.pictures("no").front());
    game.run(1);
    EXPECT_THAT(answers, ElementsAre(PopupSprite::kYes, 99));
    EXPECT_THAT(game.playedEffects(), ElementsAre("click.mp3"));
}

// With a width of 1000, the scale is 1 at a height of 1600 and smaller on both sides, down to
// about 0.804 at 2272. The size is given to the driver, so each case needs its own.
TEST(PopupScale, FollowsTheScreensShape) {
    for (const auto& [height, scale] :
         {std::pair{1400.0F, 0.9F}, {1600.0F, 1.0F}, {1900.0F, 0.95F}, {2272.0F, 500.0F / 622}}) {
        support::GameDriver game({1000, height});
        EXPECT_FLOAT_EQ(game.popUp<PopupSprite>(PopupSprite::Mode::BACK, "").scale().x, scale);
    }
}

TEST(MessageBox, ItsCheckboxFlipsSilentlyAndItsButtonsCanBeHidden) {
    support::GameDriver game;
    auto& box = game.popUp<PopupSprite>(static_cast<PopupSprite::Mode>(2), "Hello");
    EXPECT_FALSE(game.sees("unselected.png") || game.sees("yes"));
    box.selected = true;
    box.setCheckboxMessage("Ask me");
    box.setCheckboxVisible(true);
    EXPECT_TRUE(game.seesText("Ask me"));
    game.tap("selected.png");
    EXPECT_FALSE(box.selected);
    EXPECT_TRUE(game.playedEffects().empty());

    game.tap("back");
    EXPECT_THAT(game.reportedButtons, ElementsAre(engine::Node::kNoTag));
    box.setButtonVisible(false);
    EXPECT_FALSE(game.sees("back"));
}

// Both requests wait for the same event. The failure with id 2 sends only that one again, and its
// success ends it. Once the widget is removed, the result for id 1 finds nobody, so "done" appears
// once.
TEST_F(Popups, RequestsAreToldApartByIdAndEndWithTheirWidget) {
    struct Asker : Widget {
        using Widget::request;
    };
    std::string log;
    auto& asker = screen.add<Asker>({});
    for (const int id : {1, 2}) {
        asker.request("ANSWER", {.send = [&log, id] { log += "send" + std::to_string(id) + " "; },
                                 .done = [&log] { log += "done "; },
                                 .id = id});
    }
    postResult("ANSWER", kFailed, 2);
    postResult("ANSWER", kSucceeded, 2);
    asker.removeFromParent();
    postResult("ANSWER", kSucceeded, 1);
    EXPECT_EQ(log, "send1 send2 send2 done ");
}

}  // namespace
}  // namespace sanvoria
