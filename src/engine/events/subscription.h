#pragma once

#include <functional>
#include <utility>

namespace engine {

/// Keeps a listener or callback registered for as long as it lives.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            cancel();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    ~Subscription() { cancel(); }

    /// Safe from inside the listener itself.
    void cancel() {
        if (const auto cancel = std::exchange(cancel_, nullptr)) cancel();
    }

    explicit operator bool() const { return cancel_ != nullptr; }

private:
    std::function<void()> cancel_;
};

}  // namespace engine
