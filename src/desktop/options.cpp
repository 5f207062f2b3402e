/*
 * Turns the command line into either the options to play with or a reply to print. CLI11 does the
 * parsing and calls the functions here to check the window's size and the service's address. Its
 * parse errors are caught at the end and become a `Reply`, so help, version and mistakes all leave
 * through the return value.
 */
#include "desktop/options.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/build_settings.h"

namespace desktop {
namespace {

// In pixels. Only the width is held against the shortest side and only the height against the
// longest; that is enough, as the shapes below make the height the larger one.
constexpr int kShortestSide = 240;
constexpr int kLongestSide = 8192;
/// Height over width: the layouts are made for everything from a tablet to the tallest phone.
constexpr double kSquattestShape = 1.3;
constexpr double kTallestShape = 2.4;

std::string defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The XDG specification wants an absolute path here, so an empty or relative one is passed
    // over.
    if (dataHome && *dataHome == '/') return std::string(dataHome) + "/sanvoria";
    const char* home = std::getenv("HOME");
    // Without a home folder the data goes beneath the current one.
    return std::string(home ? home : ".") + "/.local/share/sanvoria";
}

engine::Size parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char rest = 0;
    // The `%c` catches whatever follows the height: "640x1136" fills two fields and passes,
    // "640x1136px" fills three and is refused. Five digits at most keep each number within an
    // `int`.
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) == 2;
    // A width of 1080 allows heights up to 2592, so 1080x2340 passes, while 1080x1080 is too
    // squat.
    if (!parsed || width < kShortestSide || height > kLongestSide || height < kSquattestShape * width ||
        height > kTallestShape * width) {
        throw CLI::ValidationError("--size",
                                   text + " is no upright phone or tablet, such as 1080x2340 or 768x1024");
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Follows CLI11's rule for checks: an empty result accepts the value, and any other text is the
// error to show.
std::string checkAddress(const std::string& address) {
    // The last colon parts host from port, so "[::1]:7000" keeps the colons of its IPv6 address.
    const std::size_t colon = address.rfind(':');
    const auto isPlain = [](unsigned char letter) {
        // A slash is not allowed, which keeps the address a single folder name when
        // `DataFolder::forPlayer` builds a path from it.
        return std::isalnum(letter) || std::strchr(".-:[]", letter);
    };
    // There must be something before the colon, and a port in range behind it: ":7000" and
    // "example.org:70000" both fail.
    const bool isAddress = colon != 0 && colon != std::string::npos &&
                           std::ranges::all_of(address, isPlain) &&
                           CLI::Range(1, 65535)(address.substr(colon + 1)).empty();
    return isAddress ? "" : address + " is not of the form HOST:PORT";
}

}  // namespace

std::variant<Options, Reply> parseCommandLine(const std::vector<std::string>& arguments) {
    // The defaults are in place before the options are declared: CLI11 overwrites just those that
    // are given, and the help shows this folder as the default.
    Options options{.dataFolder = defaultDataFolder()};
    CLI::App app("Four-player Chinese poker. The mouse is your finger; Escape is the back key.", "sanvoria");
    app.set_version_flag("--version", "Sanvoria " + std::string(base::settings::kVersion));
    app.add_option("--data-dir", options.dataFolder, "Where accounts and settings are kept")
        ->type_name("DIR")
        ->capture_default_str();
    // The function runs during `app.parse`, so the error that `parseSize` throws is caught below
    // like CLI11's own.
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.screenSize = parseSize(text); },
           "The phone's shape; 640x1136 unless given")
        ->type_name("WxH");
    auto* service =
        app.add_option("--service", options.service, "Play on a sanvoria-service, not on your own")
            ->type_name("HOST:PORT")
            ->check(checkAddress);
    // `needs` makes this an error without `--service`.
    app.add_option("--trust", options.trustedCertificate, "That service's certificate.pem")
        ->type_name("FILE")
        ->check(CLI::ExistingFile.description(""))
        ->needs(service);
    app.add_flag("--verbose", options.verbose, "Print debug and diagnostic lines");

    try {
        // CLI11 takes a vector of arguments from its back, so they are handed over in reverse.
        app.parse(std::vector(arguments.rbegin(), arguments.rend()));
        return options;
    } catch (const CLI::CallForHelp&) {
        // Help and version are thrown as kinds of `ParseError`. Their handlers must stand before
        // the general one, or both would be reported as mistakes.
        return Reply{app.help()};
    } catch (const CLI::CallForVersion& version) {
        return Reply{version.what() + std::string("\n")};
    } catch (const CLI::ParseError& error) {
        return Reply{error.what(), true};
    }
}

}  // namespace desktop
