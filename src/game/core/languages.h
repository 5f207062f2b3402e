#pragma once

#include <array>
#include <string_view>

#include "game/core/settings.h"

namespace sanvoria {

/// How a language writes a large amount. The Chinese languages count in myriads, and their two scripts write
/// the first two units differently; the others count in thousands with Latin letters.
struct MoneyUnits {
    std::string_view tenThousand;  ///< Empty where amounts go by thousands.
    std::string_view hundredMillion;

    [[nodiscard]] constexpr bool chinese() const { return !tenThousand.empty(); }
};

/// A language that the game offers, and everything that choosing it decides.
struct OfferedLanguage {
    Settings::Language setting;  ///< As the settings store it.
    std::string_view name;       ///< Of its button, which is written in the language itself.
    std::string_view file;       ///< Its table of texts.
    std::string_view prefix;     ///< Of its pictures with words, and of its voice-overs.
    Settings::VoiceOver voice;   ///< Chosen with the language; the settings may choose another.
    std::string_view voiceName;  ///< Of the voice's button, whose words are in the user's language.
    MoneyUnits money;
};

/// In the order of their buttons. A language is a row here and a value of `Settings::Language`; the pictures'
/// list of languages, which also names the baked files of texts, is held to this table by a test.
inline constexpr auto kLanguages = std::to_array<OfferedLanguage>({
    {.setting = Settings::Language::ENGLISH,
     .name = "english",
     .file = "en.json",
     .prefix = "e_",
     .voice = Settings::VoiceOver::ENGLISH_VOICE_OVER,
     .voiceName = "english",
     .money = {}},
    {.setting = Settings::Language::SIMPLIFIED_CHINESE,
     .name = "simplified_chinese",
     .file = "cn.json",
     .prefix = "s_",
     .voice = Settings::VoiceOver::MANDARIN,
     .voiceName = "mandarin",
     .money = {"万", "亿"}},
    {.setting = Settings::Language::TRADITIONAL_CHINESE,
     .name = "traditional_chinese",
     .file = "ct.json",
     .prefix = "c_",
     .voice = Settings::VoiceOver::CANTONESE,
     .voiceName = "cantonese",
     .money = {"萬", "億"}},
});

/// What a user who has not chosen yet reads and hears.
inline constexpr const OfferedLanguage& kDefaultLanguage = kLanguages.front();

static_assert(
    [] {
        for (std::size_t i = 0; i < kLanguages.size(); ++i) {
            const OfferedLanguage& language = kLanguages[i];
            if (language.setting == Settings::Language::LANGUAGE_NOT_SET ||
                language.voice == Settings::VoiceOver::VOICE_OVER_NOT_SET || language.name.empty() ||
                language.file.empty() || !language.prefix.ends_with('_') || language.voiceName.empty())
                return false;
            for (std::size_t j = 0; j < i; ++j) {
                if (kLanguages[j].setting == language.setting || kLanguages[j].voice == language.voice ||
                    kLanguages[j].prefix == language.prefix || kLanguages[j].file == language.file)
                    return false;
            }
        }
        return true;
    }(),
    "every language needs its own stored value, voice, file and prefix, and a name for each button");

/// The offered language stored as `setting`, if any.
constexpr const OfferedLanguage* findLanguage(Settings::Language setting) {
    for (const OfferedLanguage& language : kLanguages) {
        if (language.setting == setting) return &language;
    }
    return nullptr;
}

/// The offered language whose voice that is, if any.
constexpr const OfferedLanguage* findLanguage(Settings::VoiceOver voice) {
    for (const OfferedLanguage& language : kLanguages) {
        if (language.voice == voice) return &language;
    }
    return nullptr;
}

/// The language to show for a setting: the default one while none is chosen.
constexpr const OfferedLanguage& languageOf(Settings::Language setting) {
    const OfferedLanguage* found = findLanguage(setting);
    return found ? *found : kDefaultLanguage;
}

/// The language of the voice-overs for a setting: the default one while none is chosen.
constexpr const OfferedLanguage& languageOf(Settings::VoiceOver voice) {
    const OfferedLanguage* found = findLanguage(voice);
    return found ? *found : kDefaultLanguage;
}

}  // namespace sanvoria
