/*
 * Carries a request from its making to the event that reports its outcome. A factory fills in
 * address, headers and sending mode, `send` hands the request to the shared HTTP client, and the
 * response is reduced to a `WebAnswer` for the handler. `sendAndAnnounce` is a handler on top of
 * `send` that turns the answer into a posted result.
 */
#include "game/core/web_request.h"

#include <array>
#include <utility>

#include "engine/events/event_bus.h"
#include "game/core/web_utils.h"

namespace sanvoria {
namespace {

WebAnswer judge(const engine::HttpResponse& response) {
    return {.ok = response.isOk(), .status = response.status, .body = WebUtils::stringFromResponse(response)};
}

}  // namespace

void postResult(std::string_view event, int result, std::int32_t id) {
    // Listeners may read up to 255 bytes. Each posting has its own, so one made by a listener spoils no
    // other.
    const std::array<std::int32_t, 64> userData{result, id};
    // The array ends with this function, so a listener that needs the numbers later must copy
    // them.
    engine::EventBus::getInstance().post(event, userData.data());
}

WebRequest::WebRequest(std::string body) {
    request_.body = std::move(body);
}

WebRequest WebRequest::toGameService(std::string_view path, std::string body) {
    WebRequest web(std::move(body));
    // Sets method, address and headers, and leaves the body from the constructor alone.
    WebUtils::setUpRequest(web.request_, path);
    web.timeouts_ = {.connect = 30, .read = 60};
    return web;
}

WebRequest WebRequest::toLeaderboardService(std::string_view path, std::string body) {
    WebRequest web(std::move(body));
    WebUtils::setUpLeaderboardRequest(web.request_, path);
    web.queued_ = true;
    return web;
}

WebRequest& WebRequest::withTimeouts(int connect, int read) {
    timeouts_ = {connect, read};
    return *this;
}

void WebRequest::send(AnswerHandler handler) const {
    auto& client = engine::HttpClient::getInstance();
    // Must come before the sending below, because the time-outs belong to the client and not to
    // the request.
    if (timeouts_) {
        client.setConnectTimeout(timeouts_->connect);
        client.setReadTimeout(timeouts_->read);
    }
    // Captures the handler and not `this`, because a `WebRequest` is often a temporary that is
    // gone when the answer comes.
    auto onResponse = [handler = std::move(handler)](const engine::HttpResponse& response) {
        if (handler) handler(judge(response));
    };
    if (queued_)
        client.send(request_, std::move(onResponse));
    else
        client.sendImmediate(request_, std::move(onResponse));
}

void WebRequest::sendAndAnnounce(std::string_view event, BodyReader read) const {
    // The event name is copied into a string, since the view may have lost its text by the time of
    // the answer.
    send([event = std::string(event), read = std::move(read)](const WebAnswer& answer) {
        // `read` runs before the posting, so listeners find its data already taken in. It is
        // skipped for an answer that is not ok.
        postResult(event, answer.ok && (!read || read(answer.body)) ? kSucceeded : kFailed);
    });
}

}  // namespace sanvoria
