/*
 * Steps a scene by given amounts of time and checks the layout, scene changes, timers and actions
 * of its nodes. Callbacks made by note append a word to log, which shows what ran, in which order
 * and how often.
 */
#include <gtest/gtest.h>

#include "engine/scene/director.h"
#include "support/stage.h"

namespace engine {
namespace {

class Scene : public testing::Test {
protected:
    Node& addNode(Node& parent) { return parent.addChild(std::make_shared<Node>()); }
    // Takes whatever arguments it is called with, so one callback fits events, timers, frames and
    // actions.
    auto note(const char* word) {
        return [this, word](auto&&...) { log += word; };
    }

    std::string log;
    support::Stage stage;
    Node& scene = stage.show<Node>();
};

TEST_F(Scene, TheDesignAreaCoversTheScreenAndIsCroppedAlongOneAxis) {
    stage.director().setScreenSize({1536, 2048});
    // The larger ratio wins: 1536/640 = 2.4 against 2048/1136 = 1.8, so 2048/2.4 = 853.33 of 1136
    // show, and half the rest, 141.33, is cut off at the bottom. On the second screen the height
    // decides.
    EXPECT_FLOAT_EQ(stage.director().visibleSize().width, 640);
    EXPECT_NEAR(stage.director().visibleOrigin().y, 141.33, 0.01);
    stage.director().setScreenSize({1080, 2340});
    EXPECT_FLOAT_EQ(stage.director().visibleSize().height, 1136);
    EXPECT_NEAR(stage.director().visibleOrigin().x, 57.85, 0.01);
}

TEST_F(Scene, AReplacementHappensOnceAfterTheFrameAndAfterTheOldSceneHasEnded) {
    scene.hold(Subscription(note("ended ")));
    scene.everyFrame([this](float) {
        for (const char* name : {"first ", "second "}) {
            stage.director().replaceScene([this, name] {
                log += name;
                return std::make_shared<Node>();
            });
        }
        log += "frame ";
    });
    stage.run(0.1);
    // The last request of a frame wins, and the factory of "first " is not even called. The frame
    // callback belongs to the old scene, hence a single "frame ".
    EXPECT_EQ(log, "frame ended second ");
}

TEST_F(Scene, WhatANodeStartedEndsWhenItLeaves) {
    Node& child = addNode(addNode(scene));
    // Keeps the object alive, so that silence comes from leaving the scene and not from
    // destruction.
    const auto keptAlive = child.shared_from_this();
    child.listen("E", note("event "));
    child.after(0.1, note("timer "));
    child.everyFrame(note("frame "));

    child.parent()->removeFromParent();
    EventBus::getInstance().post("E");
    stage.run(1);
    EXPECT_EQ(log, "");
}

TEST_F(Scene, ANodeMayRemoveItselfInTheMiddleOfItsOwnAction) {
    Node& node = addNode(scene);
    const auto watch = node.weak_from_this();
    node.run(sequence({call([&] {
                           node.removeFromParent();
                           // Touches the node after its removal, so it has to live until the
                           // action returns; afterwards nothing may hold it.
                           node.setName("still here");
                       }),
                       call(note("too late"))}));
    stage.step();
    EXPECT_EQ(log, "");
    EXPECT_TRUE(watch.expired());
}

TEST_F(Scene, UpdatesRunByPriorityAndNoTimePassesWhileTheLoopIsStopped) {
    addNode(scene).everyFrame(note("b"));
    addNode(scene).everyFrame(note("a"), -2);
    scene.after(5, note("timer"));
    stage.step();
    stage.director().stopLoop();
    stage.step(60);
    stage.director().startLoop();
    // Neither the standstill nor the 60 seconds of the first frame after it may count, or the 5
    // second timer would fire.
    stage.step(60);
    EXPECT_EQ(log, "abab");
}

TEST_F(Scene, ChildrenFollowAnchorScaleAndClockwiseRotation) {
    Node& parent = addNode(scene);
    parent.setContentSize({100, 50});
    parent.setAnchor({1, 0});
    parent.setPosition({300, 300});
    parent.setScale(2);
    parent.setRotation(90);
    Node& child = addNode(parent);
    child.setPosition({100, 10});
    // The child is (0, 10) from the anchor, (0, 20) after scaling and (20, 0) after a quarter turn
    // clockwise, which gives (320, 300).
    EXPECT_NEAR(child.toScene().origin.x, 320, 0.001);
    EXPECT_NEAR(child.toScene().origin.y, 300, 0.001);
    EXPECT_TRUE(parent.contains({310, 450}));
    EXPECT_FALSE(parent.contains({290, 450}));
}

TEST_F(Scene, ALongFrameCarriesOverIntoTheNextActions) {
    Node& node = addNode(scene);
    node.run(sequence({moveBy(0.5, {10, 0}), call(note("once")), spawn({scaleTo(1, 3), fadeOut(0.25)})}));
    stage.step(1);
    EXPECT_EQ(node.position(), (Point{10, 0}));
    // The move uses 0.5 of the second and the spawn gets the other 0.5, half way from 1 to 3.
    EXPECT_FLOAT_EQ(node.scale().x, 2);
    EXPECT_EQ(node.opacity(), 0);
    stage.step(1);
    EXPECT_EQ(node.scale().x, 3);
    EXPECT_EQ(log, "once");
}

TEST_F(Scene, EasingOvershootsAndAReversedMoveComesBackForEver) {
    Node& node = addNode(scene);
    const Action move = moveBy(1, {0, 100});
    node.run(repeatForever(sequence({easeBackOut(move), easeBackIn(reverse(move))})));
    for (int round = 0; round < 3; ++round) {
        stage.step(0.625);
        EXPECT_GT(node.position().y, 105);
        stage.step(0.75);
        // This is 0.375 into the way back, which first swings further out before it returns.
        EXPECT_GT(node.position().y, 105);
        stage.step(0.625);
        EXPECT_NEAR(node.position().y, 0, 0.01);
    }
}

}  // namespace
}  // namespace engine
