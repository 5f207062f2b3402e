/*
 * Encrypts text with XXTEA under one local key and writes it as Base64, reverses that, and makes
 * MD5 digests in hexadecimal.
 */
#include "base/build_settings.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/md5.h"
#include "engine/crypto/xxtea.h"
#include "game/core/utils.h"

namespace sanvoria {
namespace {

using base::settings::kLocalKey;
static_assert(kLocalKey.size() == 16, "SANVORIA_LOCAL_KEY must have 16 characters");

constexpr std::size_t kLongestDigestedText = 254;

std::string upToFirstZero(const std::string& bytes) {
    // Without a zero byte `find` gives `npos`, and the whole text is kept.
    return bytes.substr(0, bytes.find('\0'));
}

}  // namespace

std::string Utils::encrypt(const std::string& text) {
    const std::string encrypted = engine::base64Encode(engine::xxteaEncrypt(upToFirstZero(text), kLocalKey));
    // An empty result means there is no ciphertext to return, so the caller gets the text back.
    return encrypted.empty() ? text : encrypted;
}

std::string Utils::decrypt(const std::string& text) {
    const auto ciphertext = engine::base64Decode(text);
    const auto plain = ciphertext ? engine::xxteaDecrypt(*ciphertext, kLocalKey) : std::nullopt;
    // Input that does not decode or decrypt comes back unchanged.
    return plain ? upToFirstZero(*plain) : text;
}

std::string Utils::md5ToHashString(const std::string& text) {
    // Empty text and text above 254 bytes have no digest here; the result is then empty.
    return text.empty() || text.size() > kLongestDigestedText ? "" : engine::md5Hex(text);
}

}  // namespace sanvoria
