/*
 * Each handler is kept in one map under its full path, and whatever comes of a request, a body, a
 * plain return or an exception, is turned into a response for the caller's `Reply`. `query` and
 * `command` wrap their handlers so that `deferred` can store them all in one shape. `handle` then
 * cuts the number off the path, finds the route, checks method and token, and runs the handler.
 * The routes have to be added before the requests that need them.
 */
#include "service/api/router.h"

#include <charconv>

#include "base/log.h"
#include "service/refusal_log.h"
#include "service/storage/database.h"

namespace service {
namespace {

constexpr std::string_view kRoot = "/api/v1/";
constexpr std::string_view kBearer = "Bearer ";

/// Turns ".../users/12" into ".../users/#", and gives the 12.
std::int32_t takePathId(std::string& target) {
    const std::size_t start = target.rfind('/') + 1;
    const char* end = target.data() + target.size();
    std::int32_t id = 0;
    const auto [stop, error] = std::from_chars(target.data() + start, end, id);
    // The whole last segment has to be a number that fits 32 bits. "12abc" and "3000000000" both
    // leave the target as it was and give 0, so they are looked up literally.
    if (error != std::errc() || stop != end) return 0;
    target.replace(start, std::string::npos, "#");
    return id;
}

}  // namespace

Response answerToFailure() {
    try {
        // Throws the current exception again, only to sort it by type below. Outside a catch block
        // this would end the process.
        throw;
    } catch (const Refusal& refusal) {
        return Response::to(refusal);
    } catch (const StorageFailure&) {
        // Logged as the database fails and as it recovers.
        return {503, R"({"error":"the service cannot keep any change now; try again soon"})"};
    } catch (const std::exception& error) {
        base::logErrorOnce("service", error.what());
        return {500, R"({"error":"the service is in trouble"})"};
    }
}

void replyWith(const Reply& reply, const std::function<base::JsonText()>& answer) {
    Response response;
    try {
        response.body = answer().text();
    } catch (const std::exception&) {
        response = answerToFailure();
    }
    // Stands outside the try, so that an exception from `reply` itself does not lead to a second
    // reply.
    reply(std::move(response));
}

void Router::query(const std::string& path, Access access,
                   std::function<base::JsonText(const Call&)> handler) {
    deferred(path, access, [handler = std::move(handler)](const Call& call, const Reply& reply) {
        reply({.body = handler(call).text()});
    });
}

void Router::command(const std::string& path, Access access, std::function<void(const Call&)> handler) {
    deferred(path, access, [handler = std::move(handler)](const Call& call, const Reply& reply) {
        handler(call);
        reply({});
    });
}

void Router::deferred(const std::string& path, Access access,
                      std::function<void(const Call&, const Reply&)> handler) {
    // `emplace` keeps the first handler of a path; adding the same path again changes nothing.
    routes_.emplace(std::string(kRoot) + path, Route{access, std::move(handler)});
}

void Router::handle(const Request& request, const Reply& reply) const {
    try {
        std::string target = request.target;
        const std::int32_t pathId = takePathId(target);
        const auto found = routes_.find(target);
        require(found != routes_.end(), Fault::NotFound, "no such path");
        require(request.method == "POST", Fault::WrongMethod, "every request is a POST");

        const Route& route = found->second;
        // The token is checked before `Arguments` is made from the body, so a stranger is refused
        // whatever he sent.
        const UserId caller = route.access == Access::Members ? callerOf(request) : 0;
        route.handler({Arguments(request.body), caller, pathId, request.peer, request.id}, reply);
    } catch (const Refusal& refusal) {
        // Its other refusals say what was wrong with the request; these may be an attack.
        if (refusal.fault == Fault::Forbidden)
            logRefusal(request.peer, std::string("403, ") + refusal.what());
        reply(Response::to(refusal));
    } catch (const std::exception&) {
        reply(answerToFailure());
    }
}

UserId Router::callerOf(const Request& request) const {
    const std::string_view header = request.authorization;
    // The prefix must match exactly, capital and space included. Without it `authenticate_` is not
    // asked, and the refusal is the same as for a token it does not accept.
    const auto caller =
        header.starts_with(kBearer) ? authenticate_(header.substr(kBearer.size())) : std::nullopt;
    require(caller.has_value(), Fault::Unauthorised, "log in first");
    return *caller;
}

}  // namespace service
