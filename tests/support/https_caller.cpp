/*
 * Posts JSON to a server over https through the process-wide HTTP client, whose transport the
 * constructor replaces, so the newest caller's transport also serves earlier callers. `post` wraps
 * `send` by awaiting its callback, and `join` stores the token that later requests carry.
 */
#include "support/https_caller.h"

#include "engine/net/http_client.h"
#include "support/await.h"
#include "support/remote_player.h"

namespace support {
namespace {

HttpsCaller::Answer toAnswer(const engine::HttpResponse& response) {
    // A failed response becomes an empty document with its status kept, so callers can look up
    // names without checking first.
    return {response.status, base::JsonDocument::parse(response.succeeded ? response.body : "{}").value()};
}

}  // namespace

HttpsCaller::HttpsCaller(std::string address, const std::string& trustedCertificate, long connectionsPerHost)
    : address(std::move(address)) {
    engine::HttpClient::getInstance().setTransport(engine::makeCurlTransport(connectionsPerHost));
    engine::HttpClient::getInstance().trustCertificate(trustedCertificate);
}

void HttpsCaller::send(std::string_view path, const base::JsonObject& body,
                       std::function<void(const Answer&)> done) const {
    engine::HttpClient::getInstance().sendImmediate(
        {.method = engine::HttpMethod::Post,
         .url = "https://" + address + "/api/v1/" + std::string(path),
         .headers = {"Authorization: Bearer " + token},
         .body = body.text()},
        [done = std::move(done)](const engine::HttpResponse& response) { done(toAnswer(response)); });
}

HttpsCaller::Answer HttpsCaller::post(std::string_view path, const base::JsonObject& body) const {
    // Shared with the callback, which may still run after `await` has given up and this frame is
    // gone.
    const auto answer = std::make_shared<std::optional<Answer>>();
    send(path, body, [answer](const Answer& given) { *answer = given; });
    return await([&] { return answer->has_value(); }) ? **answer : toAnswer(noReply());
}

bool HttpsCaller::join() {
    const Answer account = post("sign-up", signUpBody("Caller"));
    id = account["id"].asInt();
    token = post("log-in", logInBody(account["email"].asString()))["token"].asString();
    return !token.empty();
}

}  // namespace support
