/*
 * Reads the command line, starts the server and keeps the main thread waiting until SIGTERM or
 * SIGINT arrives. The stop signals are blocked before the server is built, and the server is
 * destroyed when the wait ends. An exception on the way is logged and turned into a failing exit
 * code.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <iostream>

#include "base/diagnostics.h"
#include "base/log.h"
#include "service/server.h"

namespace {

constexpr std::uint16_t kDefaultPort = 8443;

/// Must come before any thread starts, since a thread inherits what is blocked.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    // Unblocked, either signal would by default end the process without running the server's
    // destructor. Blocked, one that arrives during start-up stays pending, and `sigwait` takes it
    // at once.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serveUntilStopped(const service::ServerOptions& options) {
    const sigset_t stopSignals = blockStopSignals();
    const service::Server server(options);
    // Asks the server for its address, since port 0 leaves the choice open until it listens.
    std::cout << "Serving on https://" << server.address() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    service::ServerOptions options{.port = kDefaultPort, .ownsProcess = true};
    CLI::App app("Sanvoria's game and leaderboard services.", "sanvoria-service");
    app.add_option("--data-dir", options.dataFolder, "Where accounts, scores and the certificate are kept")
        ->type_name("DIR")
        ->required();
    app.add_option("--listen", options.listenAddress, "The address to listen on; 0.0.0.0 for all")
        ->type_name("ADDRESS")
        ->capture_default_str();
    app.add_option("--port", options.port, "The port to listen on; 0 picks a free one")
        ->type_name("N")
        ->capture_default_str();
    app.add_option("--host-name", options.hostName, "The name that players use; goes into a new certificate")
        ->type_name("NAME");
    app.footer("Players join with: sanvoria --service HOST:PORT --trust DIR/certificate.pem");
    // Returns from `main` here after `--help` or a bad argument, before any server is started.
    CLI11_PARSE(app, argc, argv);

    base::Diagnostics::setEnabled(false);
    serveUntilStopped(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    base::logError("sanvoria-service", error.what());
    return EXIT_FAILURE;
}
