/*
 * Checks the small helpers for text: placeholders, UTF-8 and time stamps.
 */
#include <gtest/gtest.h>

#include "base/format.h"
#include "base/time_stamp.h"
#include "base/utf8.h"

namespace base {
namespace {

TEST(Format, FillsPlaceholdersLikePrintf) {
    // 1.25 is exact in binary and lies halfway, so it is rounded to the even digit, 1.2.
    EXPECT_EQ(format("ID:%04d %s %.1Lf%% %lld", 7, "Ann", 1.25L, INT64_MAX),
              "ID:0007 Ann 1.2% 9223372036854775807");
    EXPECT_EQ(format("%%s and %s", "%d"), "%s and %d");
}

TEST(Format, HostilePatternsTouchNoMemory) {
    EXPECT_EQ(format("%s %n %*d %"), "%s %n %*d %");
    // %n stays as it is and uses up no argument. The arguments follow in order and are written by
    // their own type, whatever the letter, and a placeholder with none left stays.
    EXPECT_EQ(format("%n%s|%d|%s", 5, "text"), "%n5|text|%s");
    EXPECT_EQ(format("%999999999d", 1), "%999999999d");
}

TEST(Utf8, RoundTripsAndReplacesWhatIsInvalid) {
    EXPECT_EQ(decodeUtf8("aé漢😀"), U"aé漢😀");
    EXPECT_EQ(encodeUtf8(U"aé漢😀"), "aé漢😀");
    // In order: a stray continuation byte, an overlong zero, a character cut short, a surrogate, a
    // number above U+10FFFF and a byte that UTF-8 never uses.
    for (const char* text : {"\x80", "\xC0\x80", "\xE6\xBC", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(isValidUtf8(text));
        EXPECT_EQ(decodeUtf8(text).front(), kReplacementCharacter);
    }
}

TEST(Utf8, ACutKeepsCharactersWhole) {
    // The text has 1 + 3 + 3 bytes, so a limit of 6 falls inside the last character and the cut
    // moves back to 4.
    EXPECT_EQ(cutUtf8("a漢字", 6), "a漢");
    EXPECT_EQ(cutUtf8("a漢字", 7), "a漢字");
    EXPECT_EQ(cutUtf8("漢", 2), "");
}

TEST(TimeStamp, IsUtcAndMustBeWhole) {
    EXPECT_EQ(parseTimeStamp("2020-01-02 03:04:05"), 1'577'934'245);
    EXPECT_EQ(formatTimeStamp(1'577'934'245), "2020-01-02 03:04:05");
    for (const char* text : {"", "2020-01-02", "2020-01-02 03:04:05Z"}) EXPECT_FALSE(parseTimeStamp(text));
}

}  // namespace
}  // namespace base
