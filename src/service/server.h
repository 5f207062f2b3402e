#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "service/accounts/secrets.h"

namespace service {

struct ServerOptions {
    std::string dataFolder;  ///< Made if need be.
    std::string listenAddress = "127.0.0.1";
    std::uint16_t port = 0;       ///< 0 picks a free one.
    std::string hostName;         ///< The name that players use, when it is not the listening address.
    double patienceSeconds = 30;  ///< How long a connection may stall or idle before it is closed.
    HashCost hashCost;
};

/// Both services over HTTPS, on threads of their own, from construction to destruction.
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
