/*
 * Checks that an EventBus may be changed by its own listeners and by name. The listeners add to a
 * text or list called heard, which then shows who was called and in which order.
 */
#include "engine/events/event_bus.h"

#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

// A listener cancelled during a dispatch is not reached any more, and one added hears only the
// next event.
TEST(EventBus, ListenersMayComeAndGoDuringADispatch) {
    EventBus bus;
    std::string heard;
    Subscription first, second, late;
    first = bus.listen("E", [&](const Event&) {
        first.cancel();
        second.cancel();
        late = bus.listen("E", [&](const Event&) { heard += "late "; });
        heard += "first ";
    });
    second = bus.listen("E", [&](const Event&) { heard += "second "; });

    bus.post("E");
    EXPECT_EQ(heard, "first ");
    bus.post("E");
    EXPECT_EQ(heard, "first late ");
}

TEST(EventBus, RemovalByNameTakesEveryListenerOfThatNameOnly) {
    EventBus bus;
    std::vector<int> heard;
    const auto note = [&](const Event& event) { heard.push_back(event.result() + event.word(1)); };
    const std::array subscriptions{bus.listen("A", note), bus.listen("A", note), bus.listen("B", note)};
    const std::array<std::int32_t, 2> data{1, 700};

    bus.removeListeners("A");
    bus.post("A", data.data());
    bus.post("B", data.data());
    bus.post("B");
    // The event with data gives 1 + 700 = 701; the one without reads as zeros instead of failing.
    EXPECT_EQ(heard, (std::vector{701, 0}));
}

}  // namespace
}  // namespace engine
