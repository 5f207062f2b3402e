/*
 * Covers the general helpers for time, names by language, encryption, digests, random texts,
 * numbers and trimming, and the signatures of players and scores. Most cases lie at an edge: the
 * helpers answer bad input with zero, an empty text or the input itself instead of raising an
 * error, and callers have to know which.
 */
#include "game/core/utils.h"

#include <gmock/gmock.h>

#include "base/build_settings.h"
#include "base/clock.h"
#include "game/core/score.h"
#include "game/core/unoffered_language.h"

namespace sanvoria {
namespace {

TEST(Utils, ReadsOnlyWholeTimeStamps) {
    EXPECT_EQ(Utils::parseGmtTime("2020-01-02 03:04:05"), 1'577'934'245);
    EXPECT_EQ(Utils::stringFromGmtTime(1'577'934'245), "2020-01-02 03:04:05");
    // A text with anything after the seconds, or without a time, gives 0, just as an empty one
    // does.
    for (const char* text : {"2020-01-02 03:04:05Z", "2020-01-02", ""})
        EXPECT_EQ(Utils::parseGmtTime(text), 0) << text;
}

TEST(Utils, CountsDownAndCountsYears) {
    EXPECT_EQ(Utils::timeStringFromSeconds(3'661), "01:01:01");
    // Hours are not wrapped into days: 277 × 3,600 is 997,200, and the remaining 2,800 seconds are
    // 46 minutes and 40 seconds.
    EXPECT_EQ(Utils::timeStringFromSeconds(1'000'000), "277:46:40");

    // Takes the place of the real clock while it exists; without it the year would depend on the
    // day of the run.
    const base::ManualClock june2025;
    EXPECT_EQ(Utils::getCurrentYear(), 2025);
    // One less than the difference of the years, so this year's birthday is not counted as
    // reached.
    EXPECT_EQ(Utils::getAge(2000), 24);
}

TEST(Utils, PrefixesNamesByLanguageAndFallsBackToEnglish) {
    // Beyond the languages that the game offers there are neither pictures nor voices.
    const std::pair<int, const char*> cases[] = {{-1, "e_x"},
                                                 {0, "e_x"},
                                                 {1, "e_x"},
                                                 {2, "s_x"},
                                                 {3, "c_x"},
                                                 {kFirstUnoffered, "e_x"},
                                                 {kFirstUnoffered + 1, "e_x"}};
    for (const auto& [number, name] : cases) {
        // The braces make an enum value from any number, even one without a name, as a damaged
        // document could contain.
        EXPECT_EQ(Utils::translate("x", Settings::Language{number}), name) << number;
        EXPECT_EQ(Utils::translateVoiceOver("x", Settings::VoiceOver{number}), name) << number;
    }
}

TEST(Utils, StillReadsAPasswordThatAnEarlierBuildStored) {
    // The text below was encrypted with this key, so a build with another cannot read it.
    if (base::settings::kLocalKey != "Sv7#kQ2!mZ9@pX4w")
        GTEST_SKIP() << "This build has a local key of its own";
    EXPECT_EQ(Utils::decrypt("NDJK8c3v6e/pT2Q3"), "aB3dE6gH");
    EXPECT_EQ(Utils::encrypt("aB3dE6gH"), "NDJK8c3v6e/pT2Q3");
}

TEST(Utils, DecryptsWhatItEncryptedAndLeavesOtherTextsAlone) {
    for (const char* text : {"", "0", "four", "-9223372036854775808", "密碼"})
        EXPECT_EQ(Utils::decrypt(Utils::encrypt(text)), text);
    EXPECT_EQ(Utils::encrypt(""), "");
    // A text that was not encrypted comes back unchanged, even if it is valid base64 like the last
    // two.
    for (const char* text : {"not base64!", "AAAA", "aB3dE6gHaB3dE6gH"})
        EXPECT_EQ(Utils::decrypt(text), text);
}

TEST(Utils, DigestsOnlyTextsOfUpTo254Bytes) {
    EXPECT_EQ(Utils::md5ToHashString("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Utils::md5ToHashString(std::string(254, 'a')).size(), 32u);
    // One byte too many gives an empty text rather than a digest of the first 254, and so does an
    // empty input.
    EXPECT_EQ(Utils::md5ToHashString(std::string(255, 'a')), "");
    EXPECT_EQ(Utils::md5ToHashString(""), "");
}

TEST(Utils, MakesRandomTextsOfLettersAndDigits) {
    EXPECT_THAT(Utils::randomString(200), testing::MatchesRegex("[0-9A-Za-z]{200}"));
    EXPECT_NE(Utils::randomString(16), Utils::randomString(16));
}

TEST(Utils, ReadsALeadingInteger) {
    // Leading spaces and a sign are accepted, and reading stops at the first character that is not
    // a digit.
    EXPECT_EQ(Utils::int64FromString("  -42abc"), -42);
    EXPECT_EQ(Utils::int64FromString("5000000000"), 5'000'000'000);
    EXPECT_EQ(Utils::int64FromString("abc"), 0);
}

TEST(Utils, TrimsByCharactersNotBytes) {
    // Start and length count characters: é takes two bytes and 漢 three, yet each counts as one.
    EXPECT_EQ(Utils::trimStringToSize("aé漢b", 1, 2), "é漢");
    EXPECT_EQ(Utils::trimStringToSize("aé🂡b", 2, std::string::npos), "🂡b");
    EXPECT_EQ(Utils::trimStringToSize("aé漢b", 4, 1), "");
    EXPECT_EQ(Utils::trimStringToSize("aé漢b", 0, 0), "");
    // A stray byte in the middle makes the whole result empty.
    EXPECT_EQ(Utils::trimStringToSize("a\x80z", 0, 3), "");

    // The text has six bytes, so five cut 漢 short. Unlike a stray byte, an unfinished last
    // character is dropped and the rest kept.
    const std::string_view cutInsideTheLastCharacter("aé漢", 5);
    EXPECT_EQ(Utils::trimStringToSize(cutInsideTheLastCharacter, 0, 9), "aé");
}

TEST(Records, HaveSignatures) {
    Player player("Ann", "", 7, 0, 0);
    // The id and the Facebook id joined by an underscore, which stays when there is no Facebook
    // id.
    EXPECT_EQ(player.getSignature(), "7_");
    player.facebook_id = "99";
    EXPECT_EQ(player.getSignature(), "7_99");
    EXPECT_EQ(Score("Ann", 500, 12, 0).getSignature(), "Ann_12");
}

}  // namespace
}  // namespace sanvoria
