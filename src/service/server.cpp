#include "service/server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/host_name.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <malloc.h>

#include <algorithm>
#include <thread>

#include "base/files.h"
#include "service/http/certificate.h"
#include "service/http/connection.h"
#include "service/http/file_limit.h"

namespace service {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::chrono::milliseconds kTickInterval{100};
/// Connections that end before the memory that they took is given back.
constexpr std::size_t kLeavingBeforeGivingBack = 200;
constexpr std::chrono::seconds kGivingBackInterval{30};
/// How often a stop looks whether the requests in flight have been answered.
constexpr std::chrono::milliseconds kDrainInterval{5};
constexpr unsigned kMostHashers = 8;
/// For the database and its journal, the certificate, the coupons, and the connections just closed to make
/// room, so that a new one always finds a file to take.
constexpr std::size_t kReservedFiles = 128;
/// The free memory that the allocator keeps at the top of its heap, and asks the system for at a time.
constexpr int kHeapSlack = 64 << 20;

/// Each hash maps its memory in and out, and with each the process's memory map is locked, so the request
/// thread must not need that lock: a thread's own heap grows a page at a time, each time through that lock,
/// while one heap for every thread grows by `kHeapSlack` at a time. Blocks of up to 32 MB come from the
/// heap, never mapped apart. For the whole process, before the service's threads start, and for a process
/// that is the service's alone.
void keepAllocationsOffTheMemoryMap() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_TOP_PAD, kHeapSlack);
    mallopt(M_TRIM_THRESHOLD, 2 * kHeapSlack);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

std::size_t hasherCount() {
    return std::clamp(std::thread::hardware_concurrency(), 1U, kMostHashers);
}

HashCost withHashers(HashCost cost) {
    cost.atOnce = hasherCount();
    return cost;
}

/// A pipe or a device in the folder would hold the start for ever.
std::string readPem(const std::string& path) {
    constexpr std::size_t kMostPemBytes = 1 << 20;
    std::optional<std::string> text = base::readFile(path, kMostPemBytes);
    if (!text) throw std::runtime_error(path + ": not a readable file of at most 1 MB");
    return std::move(*text);
}

/// Only the key exchanges that are quick to compute, the quickest first, even for a client that would rather
/// have another; and idle connections that give their buffers back. A returning client resumes its session
/// from the ticket that it was given, without a full handshake, and nothing of it is kept here.
void setUpTls(asio::ssl::context& tls, const CertificateFiles& files) {
    error_code error;
    tls.use_certificate_chain(asio::buffer(readPem(files.certificate)), error);
    if (error) throw std::runtime_error(files.certificate + ": " + error.message());
    tls.use_private_key(asio::buffer(readPem(files.privateKey)), asio::ssl::context::pem, error);
    if (error) throw std::runtime_error(files.privateKey + ": " + error.message());
    SSL_CTX* context = tls.native_handle();
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    SSL_CTX_set1_groups_list(context, "X25519:P-256");
    SSL_CTX_set_options(context, SSL_OP_CIPHER_SERVER_PREFERENCE);
    SSL_CTX_set_mode(context, SSL_MODE_RELEASE_BUFFERS);
    // The tickets carry the sessions, so that a crowd's sessions do not stay in the service's memory.
    SSL_CTX_set_session_cache_mode(context, SSL_SESS_CACHE_SERVER | SSL_SESS_CACHE_NO_INTERNAL_STORE);
}

std::chrono::milliseconds toMilliseconds(double seconds) {
    return std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000));
}

ConnectionLimits connectionLimits(const ServerOptions& options) {
    const std::size_t files = raiseOpenFileLimit();
    const std::size_t allowed = files > 2 * kReservedFiles ? files - kReservedFiles : files / 2;
    return {.perAddress = options.connectionsPerAddress,
            .total = options.mostConnections ? options.mostConnections : allowed,
            .greetingSeconds = options.greetingSeconds};
}

tcp::acceptor listen(asio::io_context& io, const ServerOptions& options) {
    try {
        return {io, tcp::endpoint(asio::ip::make_address(options.listenAddress), options.port)};
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error("cannot listen on " + options.listenAddress + " port " +
                                 std::to_string(options.port) + ": " + error.code().message());
    }
}

std::string publicHost(const ServerOptions& options, const asio::ip::address& listening) {
    if (!options.hostName.empty()) return options.hostName;
    return listening.is_unspecified() ? asio::ip::host_name() : listening.to_string();
}

std::string withPort(const std::string& host, std::uint16_t port) {
    const bool isIpv6 = host.find(':') != std::string::npos;
    return (isIpv6 ? '[' + host + ']' : host) + ':' + std::to_string(port);
}

}  // namespace

/// One thread runs every socket and the services, so nothing needs a lock. A few more only hash passwords:
/// one for each core, but no more than `kMostHashers`, which bounds the memory that they take.
class Server::Loop {
public:
    explicit Loop(const ServerOptions& options)
        : patience_{.idle = toMilliseconds(options.idleSeconds),
                    .answer = toMilliseconds(options.answerSeconds)},
          book_(connectionLimits(options)),
          acceptor_(listen(io_, options)),
          services_(options.dataFolder, dealer_, std::bind_front(&Loop::offload, this),
                    withHashers(options.hashCost)) {
        const tcp::endpoint endpoint = acceptor_.local_endpoint();
        const std::string host = publicHost(options, endpoint.address());
        const CertificateFiles files = provideCertificate(options.dataFolder, host);
        setUpTls(tls_, files);
        address = withPort(host, endpoint.port());
        certificatePath = files.certificate;

        if (options.ownsProcess) heapSlack_ = kHeapSlack;
        accept();
        tick();
        thread_ = std::thread([this] { io_.run(); });
        pthread_setname_np(thread_.native_handle(), "requests");  // As `top -H` shows it.
    }

    /// Takes no more connections, and finishes the requests in flight first, for as long as an answer may
    /// take: a held long-poll is answered with the table as it stands.
    ~Loop() {
        asio::post(io_, [this] {
            isStopping_ = true;
            error_code ignored;
            acceptor_.close(ignored);
            book_.closeAll();
            stopDeadline_ = std::chrono::steady_clock::now() + patience_.answer;
            stopWhenDrained();
        });
        thread_.join();
        services_.stop();
        hasher_.stop();
        hasher_.join();
    }

    std::string address;
    std::string certificatePath;

private:
    void accept() {
        acceptor_.async_accept([this](error_code error, tcp::socket socket) {
            if (isStopping_) return;
            if (!error) {
                serveConnection(std::move(socket), tls_, services_, book_, patience_);
                return accept();
            }
            // Most likely out of file descriptors, which trying again at once would not cure.
            after(acceptPause_, &Loop::accept);
        });
    }

    void tick() {
        services_.tick();
        book_.closeLateStrangers();
        giveBackMemory();
        after(ticker_, &Loop::tick);
    }

    /// The allocator keeps what a crowd freed, for connections and tables that may never come again: it is
    /// given back to the system once many connections have left, and now and then, for what went later.
    void giveBackMemory() {
        const std::size_t alive = book_.alive();
        mostAlive_ = std::max(mostAlive_, alive);
        const auto now = std::chrono::steady_clock::now();
        if (mostAlive_ - alive < kLeavingBeforeGivingBack && now < lastGivenBack_ + kGivingBackInterval)
            return;
        malloc_trim(heapSlack_);
        mostAlive_ = alive;
        lastGivenBack_ = now;
    }

    void stopWhenDrained() {
        if (book_.alive() == 0 || std::chrono::steady_clock::now() >= stopDeadline_) return io_.stop();
        drainPause_.expires_after(kDrainInterval);
        drainPause_.async_wait([this](error_code) { stopWhenDrained(); });
    }

    void after(asio::steady_timer& timer, void (Loop::*step)()) {
        timer.expires_after(kTickInterval);
        timer.async_wait([this, step](error_code) { (this->*step)(); });
    }

    void offload(std::function<void()> work, std::function<void()> done) {
        asio::post(hasher_, [this, work = std::move(work), done = std::move(done)]() mutable {
            work();
            asio::post(io_, std::move(done));
        });
    }

    // The services and the hasher hold connections, which must end before their `io_`, `tls_` and `book_` do.
    Patience patience_;
    asio::ssl::context tls_{asio::ssl::context::tls_server};
    ConnectionBook book_;
    asio::io_context io_;
    tcp::acceptor acceptor_;
    asio::steady_timer ticker_{io_};
    asio::steady_timer acceptPause_{io_};
    asio::steady_timer drainPause_{io_};
    bool isStopping_ = false;
    std::size_t heapSlack_ = 0;  ///< Kept at the top of the heap when memory is given back.
    std::size_t mostAlive_ = 0;  ///< Connections, since memory was last given back.
    std::chrono::steady_clock::time_point lastGivenBack_;
    std::chrono::steady_clock::time_point stopDeadline_;
    Dealer dealer_;
    Services services_;
    asio::thread_pool hasher_{hasherCount()};
    std::thread thread_;
};

Server::Server(const ServerOptions& options) {
    if (options.ownsProcess) keepAllocationsOffTheMemoryMap();
    loop_ = std::make_unique<Loop>(options);
}

Server::~Server() = default;

const std::string& Server::address() const {
    return loop_->address;
}

const std::string& Server::certificatePath() const {
    return loop_->certificatePath;
}

}  // namespace service
