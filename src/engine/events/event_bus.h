#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/subscription.h"

namespace engine {

/// A custom event. Its user data is valid during the dispatch only.
struct Event {
    std::string_view name;
    const void* userData = nullptr;

    /// The first byte of the user data; 0 when there is none.
    int result() const { return userData ? *static_cast<const std::uint8_t*>(userData) : 0; }

    /// The 32-bit integer at that index of the user data; 0 when there is none.
    std::int32_t word(std::size_t index) const {
        std::int32_t value = 0;
        if (userData)
            std::memcpy(&value, static_cast<const char*>(userData) + index * sizeof value, sizeof value);
        return value;
    }
};

using EventHandler = std::function<void(const Event&)>;

/// Delivers named events at once, to their listeners in the order of listening. A listener added during a
/// dispatch does not hear that event; one removed during it hears no more.
class EventBus {
public:
    static EventBus& getInstance();

    Subscription listen(std::string_view name, EventHandler handler);
    /// Hears every event, and is not touched by `removeListeners`.
    Subscription listenToAll(EventHandler handler) { return listen({}, std::move(handler)); }
    void post(std::string_view name, const void* userData = nullptr);

    /// Removes every listener of that name, whoever registered it.
    void removeListeners(std::string_view name);

private:
    struct Listener {
        std::string name;
        EventHandler handler;
        bool active = true;
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace engine
