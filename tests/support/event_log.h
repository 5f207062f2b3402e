#pragma once

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/subscription.h"

namespace support {

struct PostedEvent {
    PostedEvent(std::string_view name, int result = 0) : name(name), result(result) {}
    bool operator==(const PostedEvent&) const = default;

    std::string name;
    int result;  ///< The first byte of the user data; 0 when there was none.
};

std::ostream& operator<<(std::ostream& out, const PostedEvent& event);

using PostedEvents = std::vector<PostedEvent>;

/// Records the events posted while it lives (or until the sandbox restarts): all of them, or those named.
///
///     EXPECT_EQ(log.take(), (PostedEvents{{ON_LOGGED_IN, 1}}));
class EventLog {
public:
    EventLog() : EventLog(std::initializer_list<std::string_view>{}) {}
    EventLog(std::initializer_list<std::string_view> names);
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    const PostedEvents& events() const { return events_; }
    /// The events so far, which are then forgotten.
    PostedEvents take() { return std::exchange(events_, {}); }

    /// The result of each event of that name, oldest first.
    std::vector<int> results(std::string_view name) const;
    std::size_t count(std::string_view name) const { return results(name).size(); }

private:
    PostedEvents events_;
    engine::Subscription subscription_;
};

}  // namespace support
