/*
 * Sends requests either at once, side by side, or through a queue that has one under way at a
 * time. Both ways end in `start`, which files the callback under a number and posts the answer to
 * the main thread, where the number finds it again. The transport is made at the first request if
 * there is none yet.
 */
#include "engine/net/http_client.h"

#include "base/instance.h"
#include "engine/events/main_thread.h"
#include "engine/net/curl_transport.h"

namespace engine {

HttpClient& HttpClient::getInstance() {
    return base::instance<HttpClient>();
}

void HttpClient::sendImmediate(HttpRequest request, HttpCallback callback) {
    start(std::move(request), options_, std::move(callback));
}

void HttpClient::send(HttpRequest request, HttpCallback callback) {
    // The options are copied now, so later changes to them do not touch requests already waiting.
    queue_.push_back({std::move(request), options_, std::move(callback)});
    // The request under way stays at the front until it is answered, so a size of 1 means that
    // nothing else was running.
    if (queue_.size() == 1) startQueued();
}

void HttpClient::startQueued() {
    start(std::move(queue_.front().request), queue_.front().options, [this](const HttpResponse& response) {
        const HttpCallback callback = std::move(queue_.front().callback);
        queue_.pop_front();
        // The next request starts before the callback runs. If the callback sends one itself,
        // `send` then sees a true queue and no request is started twice.
        if (!queue_.empty()) startQueued();
        if (callback) callback(response);
    });
}

void HttpClient::start(HttpRequest request, const HttpOptions& options, HttpCallback callback) {
    const std::uint64_t transfer = ++lastTransfer_;
    // Filed before the transfer starts, so an answer cannot arrive ahead of its callback.
    callbacks_->emplace(transfer, std::move(callback));
    const auto deliver = [transfer, waiting = std::weak_ptr(callbacks_)](const HttpResponse& response) {
        const auto callbacks = waiting.lock();
        if (!callbacks) return;
        // Taking the entry out lets a callback run once at most, and leaves it free to start new
        // requests meanwhile.
        const auto entry = callbacks->extract(transfer);
        if (entry && entry.mapped()) entry.mapped()(response);
    };

    if (!transport_) transport_ = makeCurlTransport();
    transport_->start(std::move(request), options,
                      [deliver, mainThread = MainThread::getInstance().handle()](HttpResponse response) {
                          mainThread.post(std::bind_front(deliver, std::move(response)));
                      });
}

}  // namespace engine
