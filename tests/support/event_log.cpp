/*
 * Keeps the events heard on the bus in the order they came, and picks out the results of one name
 * on request.
 */
#include "support/event_log.h"

#include <ostream>
#include <set>

#include "engine/events/event_bus.h"

namespace support {

std::ostream& operator<<(std::ostream& out, const PostedEvent& event) {
    return out << event.name << '(' << event.result << ')';
}

EventLog::EventLog(std::initializer_list<std::string_view> names) {
    // The callback outlives the names passed in, so it holds its own copy of them as strings. An
    // empty set lets every event through.
    const std::set<std::string, std::less<>> wanted(names.begin(), names.end());
    subscription_ = engine::EventBus::getInstance().listenToAll([this, wanted](const engine::Event& event) {
        if (wanted.empty() || wanted.contains(event.name)) events_.emplace_back(event.name, event.result());
    });
}

std::vector<int> EventLog::results(std::string_view name) const {
    std::vector<int> found;
    for (const PostedEvent& event : events_) {
        if (event.name == name) found.push_back(event.result);
    }
    return found;
}

}  // namespace support
