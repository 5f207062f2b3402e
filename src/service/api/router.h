#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/json_writer.h"
#include "service/accounts/user.h"
#include "service/api/arguments.h"
#include "service/api/exchange.h"

namespace service {

/// A request that has found its handler.
struct Call : Arguments {
    UserId caller = 0;          ///< The token's owner; 0 on a path that is open to anyone.
    std::int32_t pathId = 0;    ///< The number that stood for "#" in the path.
    std::string peer;           ///< As in the request.
    std::uint64_t request = 0;  ///< As in the request.
};

enum class Access { Anyone, Members };

/// For the exception in flight: its refusal, or else the service's own trouble, such as a full disk, which
/// is logged.
Response answerToFailure();

/// Replies with what `answer` makes, or with the error that it throws.
void replyWith(const Reply& reply, const std::function<base::JsonText()>& answer);

/// Leads each request below "/api/v1/" to the handler of its path. A path may end in "/#" for any number.
class Router {
public:
    using Authenticate = std::function<std::optional<UserId>(std::string_view token)>;

    explicit Router(Authenticate authenticate) : authenticate_(std::move(authenticate)) {}

    /// For a handler that gives the answer's body.
    void query(const std::string& path, Access access, std::function<base::JsonText(const Call&)> handler);
    /// For a handler whose return means "done".
    void command(const std::string& path, Access access, std::function<void(const Call&)> handler);
    /// For a handler that either throws or sees to the reply itself, maybe much later.
    void deferred(const std::string& path, Access access,
                  std::function<void(const Call&, const Reply&)> handler);

    void handle(const Request& request, const Reply& reply) const;

private:
    struct Route {
        Access access;
        std::function<void(const Call&, const Reply&)> handler;
    };

    UserId callerOf(const Request& request) const;

    Authenticate authenticate_;
    std::map<std::string, Route> routes_;
};

}  // namespace service
