/*
 * Pins three codecs to fixed texts and digests, so that a change to their output shows at once.
 * Xxtea and Base64 are run in both directions and must return nullopt, not garbage, for input they
 * did not produce.
 */
#include <gtest/gtest.h>

#include "engine/crypto/base64.h"
#include "engine/crypto/md5.h"
#include "engine/crypto/xxtea.h"

namespace engine {
namespace {

using namespace std::string_literals;
using Pairs = std::vector<std::pair<std::string, std::string>>;

const std::string kKey = "0123456789abcdef";

TEST(Xxtea, KeepsTheLayoutThatStoredPasswordsDependOn) {
    for (const auto& [plain, stored] : Pairs{
             {"a", "WyGLdHPu7LY="},
             {"Passw0rd", "eynOOugdCo3Bw4i9"},
             {"4000000000000000000", "MwGZmlj03xVkJQ7HOoSpy2LQQakKkxQX"},
         }) {
        // The key is given here with a zero byte after its sixteen and below without it, and both
        // must work as the same key. The ciphertext is whole 4-byte words plus one: 1 byte becomes
        // 8, and 8 bytes become 12.
        EXPECT_EQ(base64Encode(xxteaEncrypt(plain, kKey + '\0')), stored);
        EXPECT_EQ(xxteaDecrypt(base64Decode(stored).value(), kKey), plain);
    }
}

TEST(Xxtea, RefusesWhatItDidNotEncryptWithThatKey) {
    const std::string ciphertext = xxteaEncrypt("a secret", kKey);
    EXPECT_EQ(xxteaDecrypt(ciphertext, "another key"), std::nullopt);
    // Tries every cut from the empty text up to one byte short.
    for (std::size_t length = 0; length < ciphertext.size(); ++length) {
        EXPECT_EQ(xxteaDecrypt(ciphertext.substr(0, length), kKey), std::nullopt) << length;
    }
}

TEST(Base64, CodesEveryPaddingAndRefusesOtherTexts) {
    // The last pair needs the s suffix, as a plain literal would end at its first zero byte. The
    // empty text decodes to an empty string, which is not the same as nullopt.
    for (const auto& [bytes, text] :
         Pairs{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF\0\0"s, "+/8AAA=="}}) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
    // Wrong in length, in the place of the padding or in an alphabet character; "Zg==Zg==" is two
    // valid texts joined, and padding may only end a text.
    for (const char* text : {"Z", "Zg", "=", "====", "Z=g=", "Zm9!", " Zm9v", "Zg==Zg=="}) {
        EXPECT_EQ(base64Decode(text), std::nullopt) << text;
    }
}

TEST(Md5, IsLowerCaseHexadecimalWithLeadingZeros) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    // This digest begins with a zero, which printing the bytes without padding would drop.
    EXPECT_EQ(md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
}  // namespace engine
