/*
 * Reads JSON through a parser that reports failure as an empty result, and writes it through
 * builders that are chained. Reading is lenient about types but strict about syntax: a wrong or
 * missing value gives the caller's fallback, while a malformed text gives no document at all.
 */
#include "base/json.h"

#include <gtest/gtest.h>

#include "base/json_writer.h"

namespace base {
namespace {

TEST(Json, WrongTypesAndMissingValuesGiveTheFallback) {
    const auto document = JsonDocument::parse(R"({"n":5000000000,"n":1,"s":"x","list":[1,"2"],"nil":null})");
    ASSERT_TRUE(document);
    const Json root = document->root();
    // Of two members with the same name the first counts. Its five billion fit 64 bits but not an
    // int, so `asInt` returns the fallback instead of a cut-off number.
    EXPECT_EQ(root["n"].asInt64(), 5'000'000'000);
    EXPECT_EQ(root["n"].asInt(-1), -1);
    EXPECT_EQ(root["s"].asInt64(7), 7);
    EXPECT_EQ(root["list"].at(1).asString(), "2");
    // Looking inside a missing value gives another missing value, so a chain of lookups needs no
    // check at each step.
    EXPECT_FALSE(root["list"].at(2)["deeper"].exists());
    EXPECT_TRUE(root["nil"].isNull());
    EXPECT_TRUE(root["s"].elements().empty());
}

TEST(Json, OnlyAWholeValueParses) {
    using namespace std::string_view_literals;
    // The views carry their length, so the text with a zero byte is seen whole and its second
    // object counts as rubbish after the first. 1e999 is beyond what a double can hold.
    for (const auto text : {""sv, "{"sv, "{} x"sv, "{}\0{}"sv, "[1,]"sv, "1e999"sv}) {
        EXPECT_FALSE(JsonDocument::parse(text)) << text;
    }
}

TEST(Json, ExtremeNumbersAndDepthAreHarmless) {
    // Nesting this deep would exhaust the stack if each level took a function call, in parsing or
    // in clearing up.
    EXPECT_TRUE(JsonDocument::parse(std::string(300'000, '[') + std::string(300'000, ']')));
    EXPECT_FALSE(JsonDocument::parse(std::string(300'000, '[')));
    for (const std::string& number : {std::string("1e-99999999999"), "0." + std::string(900, '0') + "1e-300",
                                      std::string(400, '9'), std::string("0.00001e-2147483647")}) {
        // Refusing such a number is as good as accepting it, but an accepted one must not pass for
        // an int. In the last, five decimals on top of the exponent go past the range of 32 bits.
        if (const auto document = JsonDocument::parse(number)) {
            EXPECT_EQ(document->root().asInt(3), 3);
        }
    }
}

TEST(JsonWriter, WritesCompactlyInOrder) {
    const std::string text = JsonObject()
                                 .add("z", INT64_MIN)
                                 .add("a", "\"é\"\n")
                                 .add("on", true)
                                 .add("time", 0.0)
                                 .add("cards", std::vector{1, 2})
                                 .add("seats", JsonArray().add(JsonObject()).add(nullptr))
                                 .text();
    EXPECT_EQ(
        text,
        R"({"z":-9223372036854775808,"a":"\"é\"\n","on":true,"time":0.0,"cards":[1,2],"seats":[{},null]})");
}

TEST(JsonWriter, EscapesOnlyWhatAStringMustEscape) {
    using namespace std::string_view_literals;
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", R"("")"},
        {"plain / é 中", R"("plain / é 中")"},
        {"\"\\", R"("\"\\")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {"a\0b\x01\x1f\x7f"sv, "\"a\\u0000b\\u0001\\u001F\x7f\""},
        {"\xff\xfe", "\"\xff\xfe\""},  // Not UTF-8, and passed on as it came.
    };
    for (const auto& [value, written] : cases) {
        // Keys go through the same escaping as values, so every case is tried in both places.
        EXPECT_EQ(JsonText(value).text(), written);
        EXPECT_EQ(JsonObject().add(value, 1).text(), '{' + std::string(written) + ":1}");
    }
}

}  // namespace
}  // namespace base
