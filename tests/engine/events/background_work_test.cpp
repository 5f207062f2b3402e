/*
 * Checks how BackgroundWork spreads tasks over its threads: freely without a lane, in turn within
 * one, and to the last one before it ends. SlowWork holds threads for as long as a test wants, so
 * the order is forced instead of hoped for from sleeps. The tests then await the callbacks that
 * carry each result.
 */
#include "engine/events/background_work.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <new>
#include <string>
#include <vector>

#include "support/await.h"

namespace engine {
namespace {

using namespace std::string_literals;
using Names = std::vector<std::string>;

/// Work that goes on until the test lets it end, as a stranger's picture that takes long to read.
class SlowWork {
public:
    // The returned work holds its own share of the future, so one end() releases every copy, and
    // work begun after it does not wait.
    std::function<std::string()> named(std::string name) const {
        return [ended = ended_, name] {
            ended.wait();
            return name;
        };
    }
    // May be called once only, as a promise throws when it is set again.
    void end() { end_.set_value(); }

private:
    std::promise<void> end_;
    // Declared after end_, whose future it takes.
    std::shared_future<void> ended_ = end_.get_future().share();
};

struct BackgroundWorkTest : testing::Test {
    Subscription run(std::function<std::string()> work, std::string lane = {}) {
        return background.run<std::string>(
            std::move(work), [this](const std::string& name) { done.push_back(name); }, std::move(lane));
    }

    // Outlives the background below, whose callbacks write to it. It has no lock, so they must
    // arrive on the thread that awaits.
    Names done;
    BackgroundWork background;
};

TEST_F(BackgroundWorkTest, WorkBehindSlowWorkIsNotHeldBack) {
    SlowWork slow;
    std::vector<Subscription> running;
    // Takes every thread but one, which the quick work must find.
    for (int task = 1; task < BackgroundWork::kThreadCount; ++task)
        running.push_back(run(slow.named("slow")));
    const Subscription quick = run([] { return "quick"s; });
    EXPECT_TRUE(support::await([&] { return !done.empty(); }));
    EXPECT_EQ(done, Names{"quick"});

    slow.end();
    // One fewer slow results than there are threads, plus the quick one.
    EXPECT_TRUE(support::await([&] { return done.size() == BackgroundWork::kThreadCount; }));
}

TEST_F(BackgroundWorkTest, TheWorkOfOneLaneRunsInTurnAndOtherLanesGoOn) {
    SlowWork slow;
    std::atomic<bool> secondStarted = false;
    const Subscription first = run(slow.named("first"), "avatar.png");
    const Subscription second = run(
        [&] {
            secondStarted = true;
            return "second"s;
        },
        "avatar.png");
    const Subscription other = run([] { return "other"s; }, "other.png");
    EXPECT_TRUE(support::await([&] { return !done.empty(); }));
    EXPECT_EQ(done, Names{"other"});
    // By now the other lane has finished, so a free thread was there and only the lane held this
    // work back.
    EXPECT_FALSE(secondStarted);

    slow.end();
    EXPECT_TRUE(support::await([&] { return done.size() == 3; }));
    EXPECT_EQ(done, (Names{"other", "first", "second"}));
}

TEST_F(BackgroundWorkTest, WorkThatThrowsIsReportedAsFailedAndTheThreadsGoOn) {
    std::vector<Subscription> tasks;
    // As many failures as threads: if each ended its thread, nothing would be left to run the last
    // task. They share a lane, which must go on as well.
    for (int task = 0; task < BackgroundWork::kThreadCount; ++task)
        tasks.push_back(run([]() -> std::string { throw std::bad_alloc(); }, "avatar.png"));
    // Not derived from std::exception, so catching only that would miss it.
    tasks.push_back(run([]() -> std::string { throw 7; }));
    tasks.push_back(run([] { return "after"s; }, "avatar.png"));
    EXPECT_TRUE(support::await([&] { return done.size() == tasks.size(); }));
    // Failed work calls back with an empty value: one from each bad_alloc and one from the thrown
    // number.
    EXPECT_EQ(std::ranges::count(done, ""s), BackgroundWork::kThreadCount + 1);
    EXPECT_EQ(std::ranges::count(done, "after"s), 1);
}

TEST(BackgroundWork, EverythingHandedOverRunsBeforeItEnds) {
    SlowWork slow;
    std::atomic<int> ran = 0;
    {
        BackgroundWork background;
        std::vector<Subscription> tasks;
        tasks.push_back(background.run<std::string>(
            slow.named("first"), [](const std::string&) {}, "lane"));
        for (int task = 0; task < 10; ++task)
            tasks.push_back(background.run<int>([&] { return ++ran; }, [](int) {}, "lane"));
        // Must come before the scope ends, or the background would wait for ever for its first
        // task.
        slow.end();
    }
    // The subscriptions went before the background did, and the work still ran.
    EXPECT_EQ(ran, 10);
}

}  // namespace
}  // namespace engine
