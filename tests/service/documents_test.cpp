// The protocol tells the authors of other clients, and the read-me the operator, how long a connection may
// wait and how many an address may hold. Nothing in the build reads them, so they are held to the service's
// defaults.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/files.h"
#include "base/format.h"
#include "service/limits.h"
#include "service/server.h"
#include "service/tables/table.h"

namespace service {
namespace {

/// With its lines joined, wherever they break.
std::string document(const std::string& name) {
    std::string text = base::readFile(SOURCE_ROOT + name).value_or("");
    std::ranges::replace(text, '\n', ' ');
    return text;
}

TEST(Documents, GiveTheConnectionLimitsOfTheService) {
    const ServerOptions defaults;
    const auto seconds = [](double value) { return static_cast<int>(value); };
    const std::pair<const char*, std::string> sentences[] = {
        {"docs/protocol.md",
         base::format("TLS handshake and first request within %d s", seconds(defaults.greetingSeconds))},
        {"docs/protocol.md",
         base::format("may idle for %d s between requests", seconds(defaults.idleSeconds))},
        {"docs/protocol.md",
         base::format("an answer must be taken within %d s", seconds(defaults.answerSeconds))},
        {"docs/protocol.md",
         base::format("address may hold %d connections", static_cast<int>(defaults.connectionsPerAddress))},
        {"README.md",
         base::format("address may hold %d connections", static_cast<int>(defaults.connectionsPerAddress))},
        {"README.md",
         base::format("TLS handshake and first request within %d s", seconds(defaults.greetingSeconds))},
        {"docs/protocol.md",
         base::format("`except_game_ids` names at most %d tables", static_cast<int>(kMostExceptedTables))},
        {"docs/protocol.md", base::format("and never less than %d s", seconds(Table::kLeastSecondsResumed))},
    };
    for (const auto& [name, sentence] : sentences)
        EXPECT_NE(document(name).find(sentence), std::string::npos) << name << " does not say: " << sentence;
}

}  // namespace
}  // namespace service
