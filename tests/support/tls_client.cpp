/*
 * Opens one blocking TLS connection to loopback and sends HTTP/1.1 POST requests over it. The
 * constructor does everything up to the handshake and records the outcome; after a failure, ask
 * and answer give empty strings instead of using the session. hangUp may be called early, as the
 * destructor's own call then does nothing.
 */
#include "support/tls_client.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <utility>

#include "base/format.h"

namespace support {

TlsClient::TlsClient(std::uint16_t port, SSL_SESSION* resumed, std::uint32_t from)
    : context_(SSL_CTX_new(TLS_client_method()), SSL_CTX_free),
      tls_(nullptr, SSL_free),
      socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    // Ignoring the signal holds for the whole process, not just for this client.
    std::signal(SIGPIPE, SIG_IGN);  // A server that has hung up is found out by what it answers.
    SSL_CTX_set1_groups_list(context_.get(), "P-384:P-256:X25519");
    tls_.reset(SSL_new(context_.get()));
    const sockaddr_in source{AF_INET, 0, {htonl(from)}, {}};
    const sockaddr_in target{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    const timeval patience{.tv_sec = 30, .tv_usec = 0};  // Only against a hang.
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(socket_, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0)
        return;
    SSL_set_fd(tls_.get(), socket_);
    // The session must be set before SSL_connect, which offers it in the handshake.
    if (resumed) SSL_set_session(tls_.get(), resumed);
    isConnected_ = SSL_connect(tls_.get()) == 1;
}

std::string TlsClient::ask(std::string_view path, const std::string& token, const std::string& body,
                           bool awaitAnswer) {
    if (!isConnected_) return {};
    const std::string authorization = token.empty() ? "" : "Authorization: Bearer " + token + "\r\n";
    const std::string request =
        base::format("POST /api/v1/%s HTTP/1.1\r\nHost: x\r\n%sContent-Length: %zu\r\n\r\n%s",
                     std::string(path).c_str(), authorization.c_str(), body.size(), body.c_str());
    SSL_write(tls_.get(), request.data(), static_cast<int>(request.size()));
    return awaitAnswer ? answer() : std::string();
}

std::string TlsClient::answer() {
    std::array<char, 4096> answer{};
    // One read gives at most 4096 bytes, so a longer answer is cut; a timeout or a closed
    // connection gives 0 or less and becomes an empty string.
    const int got = isConnected_ ? SSL_read(tls_.get(), answer.data(), answer.size()) : 0;
    return {answer.data(), static_cast<std::size_t>(std::max(got, 0))};
}

void TlsClient::hangUp() {
    if (socket_ < 0) return;
    if (isConnected_) SSL_shutdown(tls_.get());  // A session dropped without a goodbye is not resumed.
    // SSL_free does not close a socket set with SSL_set_fd, so it is closed here; the -1 makes a
    // second call do nothing.
    close(std::exchange(socket_, -1));
}

}  // namespace support
