// The protocol tells the authors of other clients, and the read-me the operator, every limit that the service
// sets. Nothing in the build reads them, so they are held to the service's limits.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/format.h"
#include "service/limits.h"
#include "service/server.h"
#include "service/tables/table.h"

namespace service {
namespace {

/// With its lines joined, wherever they break.
std::string document(const std::string& name) {
    // A file that cannot be read counts as empty, so the tests fail on its sentences instead of
    // passing unnoticed. A line break becomes one space, so a sentence that goes on in an indented
    // line would not be found.
    std::string text = base::readFile(SOURCE_ROOT + name).value_or("");
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// Builds the sentence that the documents must hold word for word. A limit of 10 with waits from 5
// s to 600 s reads "10 ... a minute, then a wait of 5 s that doubles up to 10 min". The longest
// wait is cut to whole minutes, so it should be a multiple of 60.
std::string onAddress(const AddressLimit& limit, const char* what) {
    EXPECT_EQ(limit.windowSeconds, 60) << what << " are counted over a minute, as the documents say";
    return base::format("%d %s a minute, then a wait of %d s that doubles up to %d min", limit.allowed, what,
                        static_cast<int>(limit.firstWaitSeconds),
                        static_cast<int>(limit.longestWaitSeconds / 60));
}

TEST(Documents, GiveEveryLimitOfTheService) {
    const ServerOptions defaults;
    // The sentences below are made from the constants, while a server runs on its options. They
    // tell the truth about a default server as long as the two agree.
    ASSERT_EQ(defaults.greetingSeconds, kGreetingSeconds);
    ASSERT_EQ(defaults.connectionsPerAddress, kConnectionsPerAddress);
    const auto seconds = [](double value) { return static_cast<int>(value); };
    // Changing a limit changes the text that is searched for, so the documents have to change
    // along with it. Rewording one of these sentences in a document fails the test too.
    const std::string both[] = {
        base::format("TLS handshake and first request within %d s", seconds(kGreetingSeconds)),
        base::format("address may hold %d connections", static_cast<int>(kConnectionsPerAddress)),
        base::format("account may have %d long-polls held at once", static_cast<int>(kPollsPerAccount)),
        base::format("an IPv6 address by its /%d network", kIpv6PrefixBits),
        base::format("%d passwords of one address may wait", static_cast<int>(kWaitingHashesPerAddress)),
    };
    const std::string protocolOnly[] = {
        base::format("may idle for %d s between requests", seconds(kIdleSeconds)),
        base::format("an answer must be taken within %d s", seconds(kAnswerSeconds)),
        base::format("a body over %d KiB", static_cast<int>(kLargestBody / 1024)),
        base::format("`timeout` seconds (1 to %d)", kLongestPollSeconds),
        base::format("`except_game_ids` names at most %d tables", static_cast<int>(kMostExceptedTables)),
        base::format("and never less than %d s", seconds(Table::kLeastSecondsResumed)),
    };
    const std::string readMeOnly[] = {
        base::format("once every %d s for each address and reason", seconds(kRefusalLogSeconds)),
    };
    std::vector<std::string> everywhere(std::begin(both), std::end(both));
    // Attempt limits come from the table, so a new entry there must at once be described in both
    // documents.
    for (const NamedLimit& named : kAttemptLimits) everywhere.push_back(onAddress(named.limit, named.what));
    for (const std::string& sentence : everywhere) {
        for (const char* name : {"docs/protocol.md", "README.md"})
            EXPECT_NE(document(name).find(sentence), std::string::npos)
                << name << " does not say: " << sentence;
    }
    for (const std::string& sentence : protocolOnly)
        EXPECT_NE(document("docs/protocol.md").find(sentence), std::string::npos)
            << "protocol does not say: " << sentence;
    for (const std::string& sentence : readMeOnly)
        EXPECT_NE(document("README.md").find(sentence), std::string::npos)
            << "read-me does not say: " << sentence;
}

TEST(Documents, HoldEveryAttemptLimitToTheDocuments) {
    const std::string limits = document("src/service/limits.h");
    // Counts declarations in the source text, since the test above sees just the limits listed in
    // kAttemptLimits. A limit declared but not listed makes the counts differ. The search relies
    // on this exact spelling, with one space after each word.
    std::size_t declared = 0;
    for (std::size_t at = limits.find("constexpr AddressLimit "); at != std::string::npos;
         at = limits.find("constexpr AddressLimit ", at + 1))
        ++declared;
    EXPECT_EQ(declared, std::size(kAttemptLimits))
        << "a limit on attempts that the documents are not held to";
}

}  // namespace
}  // namespace service
