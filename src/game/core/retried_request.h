#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/events/event_bus.h"

namespace sanvoria {

/// Sends a request, waits for its result event, and sends it again when it failed: three attempts in all.
///
///     time_.start(ChinesePokerManager::ON_TIME_RECEIVED,
///                 {.send = [] { ChinesePokerManager::getInstance().getTime(); },
///                  .done = [this] { performGetFriends(); },
///                  .failed = [this] { popNetworkProblem(); }});
///
/// It stops listening when it ends, is started again or is destroyed, so a late answer reaches nobody. The
/// step that ends it may start it again or destroy it.
class RetriedRequest {
public:
    static constexpr int kAttempts = 3;

    /// Only `send` is required.
    struct Steps {
        std::function<void()> send;
        std::function<void()> done = {};
        /// In place of `done`, for an event that carries an id beside its result.
        std::function<void(int id)> received = {};
        /// Takes a result other than `kSucceeded` and `kFailed`, which without it counts as a failure.
        std::function<void(int result)> refused = {};
        /// After the last attempt.
        std::function<void()> failed = {};
        /// When set, answers that carry another id belong to another request and are passed over.
        std::optional<int> id = {};
    };

    RetriedRequest() = default;
    RetriedRequest(const RetriedRequest&) = delete;
    RetriedRequest& operator=(const RetriedRequest&) = delete;

    void start(std::string_view event, const Steps& steps);
    void cancel() { listener_.cancel(); }
    bool isRunning() const { return static_cast<bool>(listener_); }

private:
    void onAnswer(const engine::Event& answer, const Steps& steps);

    engine::Subscription listener_;
    int attempts_ = 0;
};

}  // namespace sanvoria
