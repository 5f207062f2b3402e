#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "service/refusal.h"

namespace service {

struct Request {
    std::string method = "POST";
    std::string target;         ///< Such as "/api/v1/log-in".
    std::string authorization;  ///< The value of that header.
    std::string body;
    /// The caller's network address; empty for a request from within the process.
    std::string peer;
    /// Names it to `Services::hurry`; 0 for none.
    std::uint64_t id = 0;
};

struct Response {
    /// A 4xx with the reason as {"error": ...}.
    static Response to(const Refusal& refusal);

    int status = 200;
    std::string body = "{}";
};

/// Called once for each request, at once or later, on the services' thread. It must not call the services.
using Reply = std::function<void(Response)>;

/// Runs `work`, which is slow and throws nothing, away from the services' thread, and then `done` on it.
using Offload = std::function<void(std::function<void()> work, std::function<void()> done)>;

}  // namespace service
