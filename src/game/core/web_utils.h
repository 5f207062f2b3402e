#pragma once

#include <string>
#include <string_view>

#include "engine/net/http_client.h"

namespace sanvoria {

/// Addresses requests to the web services. `WebRequest` is the cycle built on it.
class WebUtils {
public:
    /// Makes it a JSON POST to the game service under the session's token. `path` follows "/api/v1/".
    static void setUpRequest(engine::HttpRequest& request, std::string_view path);

    /// The same for the leaderboard service, which never sees the token.
    static void setUpLeaderboardRequest(engine::HttpRequest& request, std::string_view path);

    static std::string stringFromResponse(const engine::HttpResponse& response) { return response.body; }
};

}  // namespace sanvoria
