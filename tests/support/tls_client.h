#pragma once

#include <netinet/in.h>
#include <openssl/ssl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace support {

/// A TLS connection to a server on loopback, from a loopback address of its choice, by a client that would
/// rather have P-384, as some systems' settings make it. It blocks, for at most 30 s at a time.
class TlsClient {
public:
    /// Connected and through the handshake, unless the server would not have it.
    TlsClient(std::uint16_t port, SSL_SESSION* resumed = nullptr, std::uint32_t from = INADDR_LOOPBACK);
    ~TlsClient() { hangUp(); }
    TlsClient(const TlsClient&) = delete;
    TlsClient& operator=(const TlsClient&) = delete;

    bool isConnected() const { return isConnected_; }

    /// Sends a request for that path under "/api/v1/", and gives the first part of its answer unless told not
    /// to wait for it.
    std::string ask(std::string_view path, const std::string& token = {}, const std::string& body = {},
                    bool awaitAnswer = true);
    /// The first part of the answer, or nothing when none came.
    std::string answer();
    /// Says goodbye and closes.
    void hangUp();

    SSL* tls() const { return tls_.get(); }

private:
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context_;
    std::unique_ptr<SSL, void (*)(SSL*)> tls_;
    int socket_;
    bool isConnected_ = false;
};

}  // namespace support
