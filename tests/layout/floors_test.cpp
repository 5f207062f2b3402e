/*
 * Reads the layering rules out of the architecture document with regular expressions and holds the
 * include lines of the sources against them. readFloors turns the document's text into a Floors;
 * findings goes through one source line by line, maps the file and each included header to folders
 * with folderOf, and asks mayInclude and isBackend whether the pair is allowed. The first test
 * runs that path over a small made-up document, the second over the real document and every .h and
 * .cpp under src. The document is thus an input of the test: rewording its sentences can change
 * what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"

namespace {

/// What the architecture's floors allow, as its document gives them.
struct Floors {
    /// Each folder of the game's library, by its floor.
    std::map<std::string, int> floors;
    /// A folder that may include only these, whatever their floors.
    std::map<std::string, std::set<std::string>> only;
    /// A folder that may include these besides the floors below its own.
    std::map<std::string, std::set<std::string>> also;
    /// The folders that may include SDL or curl.
    std::set<std::string> backends;
};

/// The folders named in code spans, as in "`base/` and `rules/`", without their slashes.
std::set<std::string> folders(const std::string& text) {
    // The capture leaves out the last slash, because folderOf adds one itself. A name with a digit
    // or a capital letter is not matched.
    static const std::regex kFolder("`([a-z_/]+)/`");
    std::set<std::string> found;
    for (std::sregex_iterator match(text.begin(), text.end(), kFolder); match != std::sregex_iterator();
         ++match)
        found.insert((*match)[1]);
    return found;
}

/// Reads the table of floors and the sentences beside it: "`service/` (on `base/` and `rules/`)",
/// "`desktop/` also includes `service/`" and "Only `engine/` and `desktop/` include SDL or curl."
Floors readFloors(const std::string& document) {
    // Folders in code spans, such as "`base/` and `rules/`", which a line may break.
    static const std::string list = R"(((?:`[a-z_/]+/`(?:,\s+|\s+and\s+)?)+))";
    // A row such as "| 2 | `game/core/` |" gives 2 and game/core. The heading and the dashes have
    // no number in the first column, so they are passed over. The pattern begins with the line
    // break and does not consume the next one, so adjacent rows all match.
    static const std::regex kRow(R"(\n\| *(\d+) *\| *`([a-z_/]+)/` *\|)");
    static const std::regex kProgram(R"(`([a-z_/]+)/`\s+\(on\s+)" + list + R"(\))");
    // Neither a full stop nor a backquote may stand between the folder and "also includes", so the
    // subject is the nearest folder before those words and in the same sentence.
    static const std::regex kAlso(R"(`([a-z_/]+)/`[^.`]*\s+also\s+includes\s+)" + list);
    static const std::regex kBackends(R"(Only\s+)" + list + R"(\s+include\s+SDL\s+or\s+curl)");
    Floors floors;
    // Matches are taken in the document's order, so a folder that is described twice keeps the
    // later description.
    const auto each = [&](const std::regex& pattern, const auto& take) {
        for (std::sregex_iterator match(document.begin(), document.end(), pattern);
             match != std::sregex_iterator(); ++match) {
            take(*match);
        }
    };
    each(kRow, [&](const std::smatch& row) { floors.floors[row[2]] = std::stoi(row[1]); });
    each(kProgram, [&](const std::smatch& program) { floors.only[program[1]] = folders(program[2]); });
    each(kAlso, [&](const std::smatch& also) { floors.also[also[1]] = folders(also[2]); });
    each(kBackends, [&](const std::smatch& backends) { floors.backends = folders(backends[1]); });
    return floors;
}

/// The folder of the design that a path under the sources lies in, the deepest that matches; empty if none.
std::string folderOf(const Floors& floors, std::string_view path) {
    std::string found;
    // The slash keeps rules from matching a path such as rules_old/x.h, and the length makes
    // game/core win over game for game/core/session.h, in whatever order the folders come.
    const auto consider = [&](const std::string& folder) {
        if (path.starts_with(folder + "/") && folder.size() > found.size()) found = folder;
    };
    for (const auto& [folder, floor] : floors.floors) consider(folder);
    // Folders with a list of their own need no row in the table, so they are looked up here as
    // well.
    for (const auto& [folder, allowed] : floors.only) consider(folder);
    return found;
}

// The order matters: the extra permissions come first, then a folder's own list decides alone, and
// only folders without one are compared by floor. Equal floors are refused, so engine/ on 1 may
// not include rules/ on 1. A folder without a floor, as service/ in the test below, can be reached
// only through one of the two lists or from itself.
bool mayInclude(const Floors& floors, const std::string& here, const std::string& there) {
    if (here == there) return true;
    if (const auto also = floors.also.find(here); also != floors.also.end() && also->second.contains(there))
        return true;
    if (const auto only = floors.only.find(here); only != floors.only.end())
        return only->second.contains(there);
    const auto ours = floors.floors.find(here);
    const auto theirs = floors.floors.find(there);
    return ours != floors.floors.end() && theirs != floors.floors.end() && theirs->second < ours->second;
}

bool isBackend(std::string_view header) {
    return header.starts_with("SDL2/") || header.starts_with("SDL_") || header.starts_with("SDL.") ||
           header.starts_with("curl/");
}

/// What a source file includes against the floors, each naming the file and the include.
std::vector<std::string> findings(const Floors& floors, const std::string& path, std::string_view text) {
    const std::string here = folderOf(floors, path);
    // Such a file gets this one finding and its includes are not looked at.
    if (here.empty()) return {path + " lies in no folder of the floors"};
    std::vector<std::string> found;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const auto skipBlanks = [&line] {
            // On a blank line the search gives npos, which the minimum turns into the line's
            // length; remove_prefix must not be given more than that.
            line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        };
        skipBlanks();
        if (!line.starts_with('#')) continue;
        line.remove_prefix(1);
        skipBlanks();
        if (!line.starts_with("include")) continue;
        const std::size_t open = line.find_first_of("\"<");
        // Without an opening mark, as when a macro is included, this becomes npos too, so the one
        // check below covers both marks.
        const std::size_t close = open == std::string_view::npos ? open : line.find_first_of("\">", open + 1);
        if (close == std::string_view::npos) continue;
        const std::string header(line.substr(open + 1, close - open - 1));
        const std::string there = folderOf(floors, header);
        // This comes first because folderOf finds no folder for a path that begins with "../", and
        // the include would otherwise pass like a standard header. The chain gives at most one
        // finding for an include.
        if (header.starts_with("../")) {
            found.push_back(path + " includes " + header + ", which is not named from the sources' root");
        } else if (!there.empty() && !mayInclude(floors, here, there)) {
            found.push_back(path + " includes " + header + ", which is not below " + here + "/");
        } else if (isBackend(header) && !floors.backends.contains(here)) {
            std::string backends;
            for (const std::string& folder : floors.backends) backends += " " + folder + "/";
            found.push_back(path + " includes " + header + ", which only" + backends + " may");
        }
    }
    return found;
}

// Paths are appended to this directly, so the macro has to end with a slash.
const std::string kRoot = SOURCE_ROOT;

TEST(Floors, AnIncludeThatGoesUpOrSidewaysIsNamedWithItsFile) {
    // engine/ and rules/ share floor 1 so that a sideways include can be tried, and service/ has
    // no row, only its list.
    const Floors floors = readFloors(R"(
| floor | folder | what |
|---|---|---|
| 2 | `game/core/` | records |
| 1 | `engine/` | scenes |
| 1 | `rules/` | cards |
| 0 | `base/` | clock |

A program: `service/` (on `base/` and `rules/`). `game/core/` also includes `service/`.
Only `engine/` include SDL or curl.
)");
    struct Case {
        const char* path;
        const char* include;
        /// As the finding names it; none where it is allowed.
        const char* header = nullptr;
    };
    // The first six are allowed and name no header; the others must each give exactly one finding.
    const Case cases[] = {
        {"engine/scene/node.cpp", "#include \"base/clock.h\""},
        {"engine/scene/node.cpp", "#include \"engine/geometry.h\""},
        {"game/core/session.cpp", "#include \"rules/card.h\""},
        {"game/core/session.cpp", "#include \"service/server.h\""},
        {"engine/scene/node.cpp", "#include <SDL.h>"},
        {"engine/scene/node.cpp", "#include <vector>"},
        {"base/clock.cpp", "#include \"engine/geometry.h\"", "engine/geometry.h"},
        {"engine/scene/node.cpp", "#include \"rules/card.h\"", "rules/card.h"},
        {"engine/scene/node.cpp", "#include \"game/core/session.h\"", "game/core/session.h"},
        {"service/server.cpp", "#include \"engine/geometry.h\"", "engine/geometry.h"},
        {"rules/card.cpp", "#include \"service/server.h\"", "service/server.h"},
        {"game/core/session.cpp", "#include <SDL_ttf.h>", "SDL_ttf.h"},
        {"rules/card.cpp", "#include <curl/curl.h>", "curl/curl.h"},
        {"rules/card.cpp", "#include \"../base/clock.h\"", "../base/clock.h"},
        {"base/clock.cpp", "  #  include \"rules/card.h\"", "rules/card.h"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.path) + ": " + test.include);
        const auto found = findings(floors, test.path, std::string("#pragma once\n") + test.include + "\n");
        if (!test.header) {
            EXPECT_TRUE(found.empty()) << found.front();
        } else {
            ASSERT_EQ(found.size(), 1U);
            // The comma after the header makes sure that the whole name was read and nothing
            // beyond it.
            EXPECT_TRUE(found.front().starts_with(std::string(test.path) + " includes " + test.header + ","))
                << found.front();
        }
    }
    EXPECT_EQ(findings(floors, "tools/x.cpp", ""),
              (std::vector<std::string>{"tools/x.cpp lies in no folder of the floors"}));
}

TEST(Floors, EverySourceKeepsToTheFloorsThatTheArchitectureGives) {
    const auto document = base::readFile(kRoot + "docs/architecture.md");
    ASSERT_TRUE(document);
    const Floors floors = readFloors(*document);
    // The document's sentences were read, so that what they allow is what is checked.
    ASSERT_TRUE(floors.floors.contains("base") && floors.floors.contains("desktop"));
    // A pattern that matches nothing raises no error and just leaves its map empty, so these
    // checks are what reveals a sentence that is no longer understood.
    ASSERT_TRUE(floors.only.contains("service") && floors.only.contains("asset_baker"));
    ASSERT_FALSE(floors.backends.empty());

    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kRoot + "src")) {
        const auto extension = entry.path().extension();
        if (extension != ".h" && extension != ".cpp") continue;
        // Relative to src and with forward slashes, as in engine/scene/node.cpp, which is the form
        // folderOf compares.
        const std::string path = entry.path().lexically_relative(kRoot + "src").generic_string();
        const auto text = base::readFile(entry.path().string());
        ASSERT_TRUE(text) << path;
        const auto more = findings(floors, path, *text);
        found.insert(found.end(), more.begin(), more.end());
    }
    // The directory is walked in no specified order; sorting keeps the report the same from run to
    // run. Each finding is then a failure of its own, so one run lists them all.
    std::ranges::sort(found);
    for (const std::string& finding : found) ADD_FAILURE() << finding;
}

}  // namespace
