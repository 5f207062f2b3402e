#include "game/platform/java/java_text.h"

#include <vector>

#include "base/utf8.h"

namespace sanvoria::java {
namespace {

// A character from `kFirstPaired` on is written as a high and a low surrogate, of ten bits each.
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kTenBits = 0x3FF;

bool isHigh(char32_t unit) {
    return (unit & ~kTenBits) == kHighSurrogate;
}

bool isLow(char32_t unit) {
    return (unit & ~kTenBits) == kLowSurrogate;
}

}  // namespace

std::string jstring2string(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(env->GetStringLength(text));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (isHigh(unit) && i + 1 < units.size() && isLow(units[i + 1])) {
            characters.push_back(kFirstPaired + ((unit & kTenBits) << 10) + (units[++i] & kTenBits));
        } else {
            characters += isHigh(unit) || isLow(unit) ? U'?' : unit;
        }
    }
    return base::encodeUtf8(characters);
}

jstring string2jstring(JNIEnv* env, std::string_view text) {
    std::u16string units;
    for (const char32_t character : base::decodeUtf8(text)) {
        if (character < kFirstPaired) {
            units += static_cast<char16_t>(character);
        } else {
            units += static_cast<char16_t>(kHighSurrogate + ((character - kFirstPaired) >> 10));
            units += static_cast<char16_t>(kLowSurrogate + (character & kTenBits));
        }
    }
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

}  // namespace sanvoria::java
