/*
 * Turns a bare request into a JSON POST to one of two services. Both share the address pattern and
 * the content type; they differ in host and in the token.
 */
#include "game/core/web_utils.h"

#include "base/format.h"
#include "game/core/service_addresses.h"
#include "game/core/session.h"

namespace sanvoria {
namespace {

void setUpJsonPost(engine::HttpRequest& request, std::string_view host, std::string_view path) {
    request.method = engine::HttpMethod::Post;
    request.url = base::format("https://%s/api/v1/%s", host, path);
    // Replaces whatever headers the request had, so further ones must be added after this call.
    request.headers = {"Content-Type: application/json; charset=utf-8"};
}

}  // namespace

void WebUtils::setUpRequest(engine::HttpRequest& request, std::string_view path) {
    setUpJsonPost(request, ServiceAddresses::getInstance().gameHost, path);
    // The token is read now; a later change in the session does not reach this request.
    request.headers.push_back("Authorization: Bearer " + Session::getInstance().token);
}

void WebUtils::setUpLeaderboardRequest(engine::HttpRequest& request, std::string_view path) {
    setUpJsonPost(request, ServiceAddresses::getInstance().leaderboardHost, path);
}

}  // namespace sanvoria
