/*
 * Records each request that `start` receives, then either completes it by a standing rule or holds
 * it for the test. `respond` is the way out for held requests, and `answer` and `fail` go through
 * it.
 */
#include "support/scripted_peer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/events/main_thread.h"

namespace support {
namespace {

// Keeps only a view, so the path has to outlive the predicate.
auto goesTo(std::string_view path) {
    return [path](const auto& request) { return request.url.ends_with(path); };
}

}  // namespace

engine::HttpResponse reply(std::string body, int status) {
    return {.succeeded = true, .status = status, .body = std::move(body)};
}

engine::HttpResponse noReply() {
    return {.error = "The peer is unreachable"};
}

void ScriptedPeer::answer(std::string_view path, std::string body, int status) {
    respond(path, reply(std::move(body), status));
}

void ScriptedPeer::fail(std::string_view path) {
    respond(path, noReply());
}

void ScriptedPeer::respond(std::string_view path, engine::HttpResponse response) {
    const auto request = std::ranges::find_if(held_, goesTo(path));
    ASSERT_TRUE(request != held_.end()) << "No request to \"" << path << "\" waits for an answer";
    // Completed while still in the list; list iterators stay valid if this leads to a new request
    // being held.
    request->complete(std::move(response));
    held_.erase(request);
    engine::MainThread::getInstance().runPending();
}

void ScriptedPeer::on(std::string_view path, Rule rule) {
    // Older rules for the same path stay, hidden behind this one.
    rules_.emplace_front(path, std::move(rule));
}

void ScriptedPeer::alwaysAnswer(std::string_view path, std::string body, int status) {
    on(path, [response = reply(std::move(body), status)](const SentRequest&) { return response; });
}

void ScriptedPeer::alwaysFail(std::string_view path) {
    on(path, [](const SentRequest&) { return noReply(); });
}

std::vector<SentRequest> ScriptedPeer::requests(std::string_view path) const {
    std::vector<SentRequest> found;
    std::ranges::copy_if(sent_, std::back_inserter(found), goesTo(path));
    return found;
}

SentRequest ScriptedPeer::last(std::string_view path) const {
    const auto found = requests(path);
    if (!found.empty()) return found.back();
    ADD_FAILURE() << "No request went to \"" << path << '"';
    // An empty request lets the test run on after the failure.
    return {};
}

std::size_t ScriptedPeer::heldCount(std::string_view path) const {
    return std::ranges::count_if(held_, goesTo(path));
}

void ScriptedPeer::start(engine::HttpRequest request, const engine::HttpOptions& options,
                         Completion complete) {
    const SentRequest sent{std::move(request), options};
    // Recorded before the rule runs, so a rule that counts requests already sees this one.
    sent_.push_back(sent);
    const auto rule =
        std::ranges::find_if(rules_, [&](const auto& entry) { return goesTo(entry.first)(sent); });
    // Only the newest fitting rule is asked. If it returns nothing, the request is held and older
    // rules are not tried.
    if (auto response = rule == rules_.end() ? std::nullopt : rule->second(sent)) {
        complete(std::move(*response));
    } else {
        held_.push_back({sent.url, std::move(complete)});
    }
}

}  // namespace support
