#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "service/accounts/secrets.h"
#include "service/limits.h"

namespace service {

struct ServerOptions {
    std::string dataFolder;  ///< Made if need be.
    std::string listenAddress = "127.0.0.1";
    std::uint16_t port = 0;  ///< 0 picks a free one.
    std::string hostName;    ///< The name that players use, when it is not the listening address.
    double greetingSeconds = kGreetingSeconds;
    double idleSeconds = kIdleSeconds;
    double answerSeconds = kAnswerSeconds;
    std::size_t connectionsPerAddress = kConnectionsPerAddress;
    /// 0 for as many as the open-file limit allows, short of a reserve for the service's own files.
    std::size_t mostConnections = 0;
    HashCost hashCost;
    /// Whether the process is the service's alone, so that its allocator may be set for the service: the
    /// hashers' memory then never holds up the thread that answers requests.
    bool ownsProcess = false;
};

/// Both services over HTTPS, on threads of their own, from construction to destruction. Raises the
/// process's open-file limit as far as it may go.
class Server {
public:
    /// Ready for requests on return. Throws a `std::exception` that says what stands in the way.
    explicit Server(const ServerOptions& options);
    ~Server();

    /// "host:port", where a client finds both services.
    const std::string& address() const;
    /// The file that a client must trust.
    const std::string& certificatePath() const;

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace service
