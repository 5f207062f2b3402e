#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_transport.h"

namespace support {

/// A request as it went out, with the time-outs it took along.
struct SentRequest : engine::HttpRequest, engine::HttpOptions {};

engine::HttpResponse reply(std::string body, int status = 200);
engine::HttpResponse noReply();

/// Stands in for the network. It records every request and holds it until the test answers, unless a standing
/// rule does. Requests are picked by the end of their address: "log-in", "chinese-poker-games/get", or "" for
/// any.
class ScriptedPeer : public engine::HttpTransport {
public:
    /// Returns nothing to have the request held.
    using Rule = std::function<std::optional<engine::HttpResponse>(const SentRequest&)>;

    /// Answers the oldest such request that is held and runs the main thread's queue, so that its callback
    /// has been called on return. Fails the test when none is held.
    void answer(std::string_view path, std::string body, int status = 200);
    void fail(std::string_view path = {});
    void respond(std::string_view path, engine::HttpResponse response);

    /// A standing rule for requests to come; the newest that fits decides. Its answers arrive like real ones,
    /// with the next run of the main thread's queue.
    void on(std::string_view path, Rule rule);
    void alwaysAnswer(std::string_view path, std::string body, int status = 200);
    void alwaysFail(std::string_view path = {});

    /// What was sent, oldest first, answered or not.
    std::vector<SentRequest> requests(std::string_view path = {}) const;
    /// Fails the test when no such request was sent.
    SentRequest last(std::string_view path = {}) const;
    std::size_t count(std::string_view path = {}) const { return requests(path).size(); }
    std::size_t heldCount(std::string_view path = {}) const;

    /// Empties the record; held requests can still be answered.
    void forgetRequests() { sent_.clear(); }
    /// Leaves the held requests unanswered for good.
    void dropHeld() { held_.clear(); }

    void start(engine::HttpRequest request, const engine::HttpOptions& options, Completion complete) override;

private:
    struct Held {
        std::string url;
        Completion complete;
    };

    std::vector<SentRequest> sent_;
    std::list<Held> held_;
    std::list<std::pair<std::string, Rule>> rules_;  ///< Newest first.
};

}  // namespace support
