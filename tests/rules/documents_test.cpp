// The documents tell players and the authors of other clients how long each phase lasts and which cities
// there are. Nothing in the build reads them, so they are held to the rules here.

#include <gtest/gtest.h>

#include <string>

#include "base/files.h"
#include "base/format.h"
#include "rules/house_rules.h"
#include "rules/table_scheme.h"

namespace poker {
namespace {

std::string document(const std::string& name) {
    return base::readFile(SOURCE_ROOT + name).value_or("");
}

TEST(Documents, GiveThePhasesAndTheCitiesOfTheRules) {
    const std::pair<const char*, std::string> sentences[] = {
        {"README.md", base::format("**Bet** within %d seconds", kBetting.seconds)},
        {"README.md", base::format("**Arrange** your cards within %d seconds", kArranging.seconds)},
        {"docs/protocol.md",
         base::format("all have confirmed (the banker with 0), or %d s |", kBetting.servedSeconds())},
        {"docs/protocol.md", base::format("all have arranged, or %d s |", kArranging.servedSeconds())},
        {"docs/protocol.md", base::format("the city (0 to %d)", TableScheme::kCityCount - 1)},
    };
    for (const auto& [name, sentence] : sentences)
        EXPECT_NE(document(name).find(sentence), std::string::npos) << name << " does not say: " << sentence;
}

}  // namespace
}  // namespace poker
