/*
 * Plays taps, keys, drags and wheel turns into a stage and checks which nodes answer. Most
 * handlers append to one shared log, so the order of its words is the order in which they ran.
 * Input holds the stage, its scene and the router; List puts a scrolling table into that scene.
 */
#include <gtest/gtest.h>

#include "engine/nodes/menu.h"
#include "engine/nodes/table_view.h"
#include "support/stage.h"

namespace engine {
namespace {

constexpr Point kMiddle{300, 300};

class Input : public testing::Test {
protected:
    // Anchored at its corner, a target covers kMiddle, and so does one nested in it, which leaves
    // drawing order and visibility to decide who hears a tap. The handler keeps the bare pointer,
    // so name must outlive the node.
    Node& addTarget(Node& parent, const char* name, int z = 0, bool swallows = false) {
        Node& node = parent.addChild(std::make_shared<Node>(), z);
        node.setContentSize({1000, 1000});
        node.setAnchor({0, 0});
        node.setTouchHandler({.swallows = swallows, .ended = [this, name](const Touch&) { log += name; }});
        return node;
    }

    template <class Item, class Faces>
    Item& addItem(Node& parent, Faces faces) {
        Item& item = parent.addChild(std::make_shared<Item>(faces, [this] { log += "press "; }));
        item.setPosition(kMiddle);
        return item;
    }

    // Declared before stage, so it outlives the nodes whose handlers write to it.
    std::string log;
    support::Stage stage;
    Node& scene = stage.show<Node>();
    InputRouter& input = stage.director().input();
};

TEST_F(Input, TouchesGoToTheTopmostDrawnFirstUntilOneSwallows) {
    addTarget(scene, "never ");
    addTarget(scene, "high ", 5).setOpacity(0);
    // The child lies above shield and hears the touch first; shield then swallows it, so "never "
    // is not logged. Opacity 0 does not keep "high " from hearing, while setVisible(false)
    // silences "hidden " in spite of its z of 9.
    addTarget(addTarget(scene, "shield ", 0, true), "child ");
    addTarget(scene, "hidden ", 9).setVisible(false);
    addTarget(scene, "later ");
    stage.tapAt(kMiddle);
    EXPECT_EQ(log, "high later child shield ");
}

TEST_F(Input, OnlyTheTopmostKeyHandlerHearsKeys) {
    scene.setKeyHandler({.released = [this](Key) { log += "scene "; }});
    Node& dialog = stage.director().overlay().addChild(std::make_shared<Node>());
    dialog.setKeyHandler({.released = [&](Key) { dialog.removeFromParent(); }});
    stage.pressBack();
    stage.pressBack();
    EXPECT_EQ(log, "scene ");
}

TEST_F(Input, AButtonActsOnlyWhenTheTouchBeginsAndEndsOnItWhileItIsLive) {
    auto& item = addItem<MenuItem>(
        scene, ButtonFaces{"tick_button_off.png", "tick_button_on.png", "tick_button_disabled.png"});
    input.touchBegan(kMiddle);
    EXPECT_EQ(item.frameName(), "tick_button_on.png");
    input.touchMoved({0, 0});
    input.touchEnded({0, 0});

    input.touchBegan(kMiddle);
    // Input is switched off in mid-touch: the release must not press, and the button must not stay
    // lit.
    scene.setChildrenTakeInput(false);
    input.touchEnded(kMiddle);
    scene.setChildrenTakeInput(true);
    EXPECT_EQ(item.frameName(), "tick_button_off.png");

    item.setEnabled(false);
    stage.tap(item);
    EXPECT_EQ(item.frameName(), "tick_button_disabled.png");
    EXPECT_EQ(log, "");

    item.setEnabled(true);
    stage.tap(item);
    EXPECT_EQ(log, "press ");
}

TEST_F(Input, AToggleStepsThroughItsStatesAndAMenuKeepsThePlaceOfAHiddenItem) {
    Menu& menu = scene.addChild(std::make_shared<Menu>());
    menu.setPosition(kMiddle);
    addItem<MenuItem>(menu, ButtonFaces{"selected.png"}).setVisible(false);
    auto& toggle = addItem<ToggleItem>(menu, std::vector<ButtonFaces>{{"unselected.png"}, {"selected.png"}});
    menu.alignHorizontally(10);
    // With both items w wide the row measures 2w + 10, so the second centre lies at w/2 + 5.
    // Without the hidden item it would be 0.
    EXPECT_EQ(toggle.position(), (Point{toggle.contentSize().width / 2 + 5, 0}));

    stage.tap(toggle);
    EXPECT_EQ(toggle.frameName(), "selected.png");
    stage.tap(toggle);
    EXPECT_EQ(toggle.selectedIndex(), 0U);
}

class List : public Input {
protected:
    List() { list.setPosition(kMiddle); }

    // count and rowsMade must precede list, whose callbacks use them.
    std::size_t count = 100;
    int rowsMade = 0;
    TableView& list = scene.addChild(std::make_shared<TableView>(
        Size{200, 250},
        TableSource{.rowHeight = 100,
                    .rowCount = [this] { return count; },
                    .makeRow =
                        [this] {
                            ++rowsMade;
                            return std::make_shared<Node>();
                        },
                    .fillRow = [](Node& row, std::size_t index) { row.setName(std::to_string(index)); },
                    .rowTouched = [this](Node& row, std::size_t) { log += row.name(); }}));
};

TEST_F(List, RecyclesItsRowsAsItGlidesAndSpringsBackFromItsEnds) {
    stage.drag(kMiddle, kMiddle + Point{0, 400}, 0.2);
    const float letGoAt = list.contentOffset();
    stage.run(4);
    EXPECT_GT(list.contentOffset(), letGoAt + 300);
    // A window of 250 touches at most four rows of 100: at offset 80 it shows 80 to 330, rows 0 to
    // 3.
    EXPECT_LE(rowsMade, 4);
    for (const auto& [index, row] : list.rows()) EXPECT_EQ(row->name(), std::to_string(index));

    input.wheelTurned(kMiddle, 1000);
    stage.drag(kMiddle, kMiddle - Point{0, 200});
    EXPECT_LT(list.contentOffset(), -50);
    stage.run(2);
    EXPECT_EQ(list.contentOffset(), 0);
    EXPECT_EQ(log, "") << "a drag is no tap";
}

TEST_F(List, KeepsTheLoopRunningOnlyWhileItMoves) {
    const auto movesOn = [this] {
        stage.step();
        return stage.director().secondsToNextFrame() == 0;
    };
    stage.run(1);
    stage.capture();
    EXPECT_FALSE(movesOn());
    stage.drag(kMiddle, kMiddle + Point{0, 400}, 0.2);
    EXPECT_TRUE(movesOn()) << "gliding";
    stage.run(10);
    stage.capture();
    EXPECT_FALSE(movesOn());
    input.wheelTurned(kMiddle, -1000);
    EXPECT_TRUE(movesOn()) << "springing back";
}

TEST_F(List, OnlyWhatIsInSightAndStillListedTakesTouches) {
    list.setContentOffset(1000);
    // Row 11 spans y 225 to 325 and row 12 spans 125 to 225, but the window ends at 175. The
    // button's centre is at 145, inside its row yet out of sight.
    addItem<MenuItem>(*list.rows().at(12), ButtonFaces{"selected.png"}).setPosition({0, -30});
    stage.tapAt({300, 145});
    stage.tapAt(kMiddle);
    EXPECT_EQ(log, "11");

    // Row 11 is still on show but no longer listed, so tapping it reports nothing.
    count = 11;
    stage.tapAt(kMiddle);
    list.setContentOffset(5000);
    EXPECT_TRUE(list.rows().empty());
    list.reload();
    // 11 rows of 100 less the window of 250 leave 850 as the furthest offset.
    EXPECT_EQ(list.contentOffset(), 850);
    EXPECT_EQ(log, "11");
}

}  // namespace
}  // namespace engine
