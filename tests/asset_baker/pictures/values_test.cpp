/*
 * Fills patterns from one small set of values, some of which refer to others, and checks both the
 * text that results and the reasons given when a pattern cannot be filled.
 */
#include "asset_baker/pictures/values.h"

#include <gmock/gmock.h>

#include "asset_baker/job.h"

namespace asset_baker {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The values lean on each other: radius is 82 / 2 = 41, and words goes through language to the
// value named s. The loop does no harm until a pattern asks for it.
Values sampleValues() {
    Values values;
    values.set("width", "82");
    values.set("radius", "{width / 2}");
    values.set("language", "s");
    values.set("s", "开");
    values.set("words", "{{language}}");
    values.set("loop", "{loop + 1}");
    return values;
}

TEST(Values, FillInNamesAndFormulas) {
    const std::pair<const char*, const char*> cases[] = {
        {"{language}_on.png", "s_on.png"},
        {"{words}", "开"},
        {"{radius - 3}", "38"},
        {"{10 - 2 - 3 * 2} {(10 - 2) / 3} {17 % 5}", "2 2.667 2"},
        {"{-width / 2} {-0.0001}", "-41 0"},
        {"{2 * sin(30)} {cos(180)}", "1 -1"},
    };
    for (const auto& [pattern, filled] : cases) EXPECT_EQ(sampleValues().fill(pattern), filled);
}

TEST(Values, ExplainWhatCannotBeFilledIn) {
    const std::pair<const char*, const char*> cases[] = {
        {"{hieght}", "no value \"hieght\""}, {"{width /}", "cannot calculate \"width /\""},
        {"{(1 + 2}", "cannot calculate"},    {"{1 2}", "cannot calculate"},
        {"{1 / 0}", "cannot calculate"},     {"{width", "left open"},
        {"{loop}", "mentions itself"},       {"{language + 1}", "cannot calculate"},
    };
    for (const auto& [pattern, message] : cases) {
        EXPECT_THAT([pattern = pattern] { sampleValues().fill(pattern); },
                    ThrowsMessage<BakeError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace asset_baker
