#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/net/curl_transport.h"
#include "support/local_services.h"

namespace support {

/// Somebody who talks to a real server through the game's HTTP client, which it puts on the network.
class HttpsCaller {
public:
    /// Status 0 when none came.
    using Answer = LocalServices::Answer;

    /// A crowd of callers who each hold a connection of their own asks for as many connections to the host.
    HttpsCaller(std::string address, const std::string& trustedCertificate,
                long connectionsPerHost = engine::kMostConnectionsPerHost);

    /// `done` runs from the main thread's queue.
    void send(std::string_view path, const base::JsonObject& body,
              std::function<void(const Answer&)> done) const;
    /// Waits for the answer.
    Answer post(std::string_view path, const base::JsonObject& body = {}) const;

    /// Signs up and logs in; false when either failed.
    bool join();

    std::string address;
    service::UserId id = 0;
    std::string token;
};

}  // namespace support
