#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/http_client.h"

namespace sanvoria {

/// The results that every result event knows; a few events have further ones of their own.
inline constexpr int kFailed = 0;
inline constexpr int kSucceeded = 1;

/// Posts a result event. Listeners find `result` in `Event::result()` and `id` in `Event::word(1)`.
void postResult(std::string_view event, int result, std::int32_t id = 0);

struct WebAnswer {
    bool ok = false;  ///< The transfer succeeded and the status is 200.
    int status = 0;   ///< 0 when the service was not reached.
    std::string body;
};

/// The one request cycle of the web clients: build, send, judge the answer, post the event.
///
///     WebRequest::toGameService("bags/get").sendAndAnnounce(ON_BAG_RECEIVED, readBag);
///
/// Answers come on the main thread, and none comes after `base::destroyInstances()`, so a singleton's handler
/// may capture `this`.
class [[nodiscard]] WebRequest {
public:
    using AnswerHandler = std::function<void(const WebAnswer&)>;
    /// Takes in the body of an answer that is ok, and tells whether it made sense.
    using BodyReader = std::function<bool(const std::string& body)>;

    /// Goes out at once, with 30 s to connect and 60 s to read. `path` follows "/api/v1/".
    static WebRequest toGameService(std::string_view path, std::string body = {});

    /// Waits for earlier leaderboard requests, and keeps the time-outs that were set last.
    static WebRequest toLeaderboardService(std::string_view path, std::string body);

    /// In seconds. They are settings of the shared HTTP client, so they outlast this request.
    WebRequest& withTimeouts(int connect, int read);

    /// For answers that need more than `sendAndAnnounce`; without a handler the answer is dropped.
    void send(AnswerHandler handler = {}) const;

    /// Posts `event` with `kSucceeded` when the answer is ok and `read`, if given, accepts it; else
    /// `kFailed`.
    void sendAndAnnounce(std::string_view event, BodyReader read = {}) const;

private:
    struct Timeouts {
        int connect;
        int read;
    };

    explicit WebRequest(std::string body);

    engine::HttpRequest request_;
    std::optional<Timeouts> timeouts_;
    bool queued_ = false;
};

}  // namespace sanvoria
