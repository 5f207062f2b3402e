#pragma once

#include <cstdint>

#include "base/instance.h"

namespace sanvoria {

/// The user's preferences, one-time flags and the times (seconds since the epoch) of the last ads and
/// prompts. The game works on `Session`'s copy; `SettingsManager` stores it.
struct Settings {
    enum class Language : std::int32_t {
        LANGUAGE_NOT_SET = 0,
        ENGLISH = 1,
        SIMPLIFIED_CHINESE = 2,
        TRADITIONAL_CHINESE = 3,
    };

    enum class VoiceOver : std::int32_t {
        VOICE_OVER_NOT_SET = 0,
        ENGLISH_VOICE_OVER = 1,
        MANDARIN = 2,
        CANTONESE = 3,
    };

    /// Not the user's settings: a separate set, never loaded or saved, which only `MediaPlayer` reads.
    static Settings& getInstance() { return base::instance<Settings>(); }

    /// A plain `Settings` has no document behind it; `SettingsManager` has.
    void load() {}
    void save() const {}

    void setLanguage(Language chosen) { language = chosen; }

    bool operator==(const Settings&) const = default;

    Language language = Language::LANGUAGE_NOT_SET;
    VoiceOver voice_over = VoiceOver::VOICE_OVER_NOT_SET;
    bool sound_effect_on = true;  ///< Voice-overs too.
    bool background_music_on = true;
    bool a2345_greater = true;                 ///< A-2-3-4-5 is the second highest straight, not the lowest.
    double rewarded_video_time = 0;            ///< The main menu's video.
    double buy_chips_rewarded_video_time = 0;  ///< The store's free-chips video.
    int year_of_birth = 0;                     ///< 0 until given.
    bool rule_viewed = false;
    bool should_ask_reward = true;
    bool should_ask_network_error = true;
    double interstitial_time = 0;
    double ask_like_time = 0;
    bool has_rated = false;
    int level = 0;  ///< The highest table scheme id entered so far.
    bool has_welcome_pack_bought = false;
    bool has_popped_announcement = false;
};

}  // namespace sanvoria
