#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/window/view.h"

namespace desktop {

struct Options {
    std::string dataFolder;
    engine::Size screenSize = engine::kUsualScreen;
    /// "host:port"; empty runs the services inside the game.
    std::string service;
    std::string trustedCertificate;
    bool verbose = false;
};

/// What to print in place of playing: the help, the version, or one line on what is wrong.
struct Reply {
    std::string text;
    bool isError = false;
};

/// The arguments come without the program's name.
std::variant<Options, Reply> parseCommandLine(const std::vector<std::string>& arguments);

}  // namespace desktop
