/*
 * Calls listeners from a copy of the matching entries, so that a handler may listen, cancel or
 * post without upsetting the walk. Ending a listener only clears its mark; the entry stays in the
 * list until the next `listen` sweeps it out.
 */
#include "engine/events/event_bus.h"

#include "base/instance.h"

namespace engine {

EventBus& EventBus::getInstance() {
    return base::instance<EventBus>();
}

Subscription EventBus::listen(std::string_view name, EventHandler handler) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->active; });
    const auto& added =
        listeners_.emplace_back(std::make_shared<Listener>(Listener{std::string(name), std::move(handler)}));
    // Only a mark, so that a subscription may outlive the bus and a handler may cancel itself.
    return Subscription([weak = std::weak_ptr(added)] {
        if (const auto listener = weak.lock()) listener->active = false;
    });
}

void EventBus::post(std::string_view name, const void* userData) {
    std::vector<std::shared_ptr<Listener>> audience;
    for (const auto& listener : listeners_) {
        // The empty name is the one that `listenToAll` registers under.
        if (listener->name == name || listener->name.empty()) audience.push_back(listener);
    }
    for (const auto& listener : audience) {
        // Read again here, since an earlier handler may have ended this listener.
        if (listener->active) listener->handler({name, userData});
    }
}

void EventBus::removeListeners(std::string_view name) {
    for (const auto& listener : listeners_) {
        if (listener->name == name) listener->active = false;
    }
}

}  // namespace engine
