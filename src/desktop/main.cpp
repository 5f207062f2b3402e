/*
 * Reads the command line and then either prints a reply or plays the game. A `std::exception` from
 * either path ends up as one logged line and a failing exit status. While the game runs, local
 * objects in `play` hold its surroundings, and they are taken down in reverse order when the
 * window's loop returns or throws.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "base/diagnostics.h"
#include "base/log.h"
#include "desktop/installation.h"
#include "desktop/options.h"
#include "desktop/phone.h"
#include "desktop/termination.h"
#include "engine/window/main_loop.h"
#include "game/app/application_delegate.h"

namespace {

int fail(std::string_view reason) {
    base::logError("sanvoria", reason);
    return EXIT_FAILURE;
}

void play(const desktop::Options& options) {
    // Built first and so destroyed last: it is in place while the installation is set up and while
    // it shuts the game down.
    const desktop::Termination termination(engine::windowCloser());
    base::setVerbose(options.verbose);
    base::Diagnostics::setEnabled(options.verbose);
    const desktop::Installation installation(options);
    // Binds its delegates before `initializeGame` runs, so the game finds them from the start.
    const desktop::Phone phone;
    engine::runInWindow(sanvoria::initializeGame(), options.screenSize);
}

}  // namespace

int main(int argc, char** argv) try {
    const auto command = desktop::parseCommandLine({argv + 1, argv + argc});
    if (const auto* reply = std::get_if<desktop::Reply>(&command)) {
        // A mistake goes to standard error with a failing status; help and version go to standard
        // output and count as success.
        if (reply->isError) return fail(reply->text + " (see --help)");
        std::fputs(reply->text.c_str(), stdout);
    } else {
        play(std::get<desktop::Options>(command));
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    return fail(error.what());
}
