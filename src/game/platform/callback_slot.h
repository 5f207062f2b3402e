#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace sanvoria {

/// The place of one callback, which belongs to whoever set it last. A callback may replace or clear itself
/// while it runs.
template <class... Arguments>
class CallbackSlot {
public:
    using Function = std::function<void(Arguments...)>;

    CallbackSlot() = default;
    CallbackSlot(const CallbackSlot&) = delete;
    CallbackSlot& operator=(const CallbackSlot&) = delete;

    /// Replaces the callback; null clears it.
    CallbackSlot& operator=(Function function) {
        *current_ = function ? std::make_shared<Function>(std::move(function)) : nullptr;
        return *this;
    }

    /// Replaces the callback and returns the way to take it out again, for its owner to call when it goes
    /// away. That leaves a later owner's callback alone, and is safe even after the slot is gone.
    [[nodiscard]] std::function<void()> hold(Function function) {
        *this = std::move(function);
        return [slot = std::weak_ptr(current_), own = std::weak_ptr(*current_)] {
            const auto current = slot.lock();
            if (current && *current == own.lock()) current->reset();
        };
    }

    /// Calls the callback, if there is one.
    void operator()(Arguments... arguments) const {
        if (const Held running = *current_) (*running)(arguments...);
    }

    explicit operator bool() const { return *current_ != nullptr; }

private:
    using Held = std::shared_ptr<Function>;

    std::shared_ptr<Held> current_ = std::make_shared<Held>();
};

}  // namespace sanvoria
