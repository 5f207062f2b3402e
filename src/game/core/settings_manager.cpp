#include "game/core/settings_manager.h"

#include "base/json.h"
#include "base/json_writer.h"
#include "engine/storage/stored_settings.h"
#include "game/core/languages.h"

namespace sanvoria {
namespace {

constexpr const char* kDocument = "settings";

/// Calls `visit(key, member)` in the document's order: the one list that both reading and writing follow.
void forEachMember(auto& settings, auto visit) {
    visit("language", settings.language);
    visit("voice_over", settings.voice_over);
    visit("sound_effect_on", settings.sound_effect_on);
    visit("background_music_on", settings.background_music_on);
    visit("a2345_greater", settings.a2345_greater);
    visit("rewarded_video_time", settings.rewarded_video_time);
    visit("rule_viewed", settings.rule_viewed);
    visit("should_ask_reward", settings.should_ask_reward);
    visit("should_ask_network_error", settings.should_ask_network_error);
    visit("buy_chips_rewarded_video_time", settings.buy_chips_rewarded_video_time);
    visit("year_of_birth", settings.year_of_birth);
    visit("interstitial_time", settings.interstitial_time);
    visit("ask_like_time", settings.ask_like_time);
    visit("has_rated", settings.has_rated);
    visit("level", settings.level);
    visit("has_welcome_pack_bought", settings.has_welcome_pack_bought);
    visit("has_popped_announcement", settings.has_popped_announcement);
}

/// A flag that is there at all is on only as the literal `true`.
void read(base::Json json, bool& flag) {
    if (json.exists()) flag = json.asBool();
}

void read(base::Json json, double& time) {
    time = json.asDouble();
}

template <class IntegerOrEnum>
void read(base::Json json, IntegerOrEnum& number) {
    number = static_cast<IntegerOrEnum>(json.asInt());
}

/// A language or voice that the game does not offer, as a later version might have stored, is not chosen yet.
void read(base::Json json, Settings::Language& language) {
    const auto stored = static_cast<Settings::Language>(json.asInt());
    language = findLanguage(stored) ? stored : Settings::Language::LANGUAGE_NOT_SET;
}

void read(base::Json json, Settings::VoiceOver& voice) {
    const auto stored = static_cast<Settings::VoiceOver>(json.asInt());
    voice = findLanguage(stored) ? stored : Settings::VoiceOver::VOICE_OVER_NOT_SET;
}

Settings settingsFrom(base::Json json) {
    Settings settings;
    // Unlike the other flags, these two are off in a document that does not name them.
    settings.sound_effect_on = false;
    settings.background_music_on = false;
    forEachMember(settings, [json](std::string_view key, auto& member) { read(json[key], member); });
    return settings;
}

}  // namespace

void SettingsManager::load() {
    const auto document =
        base::JsonDocument::parse(engine::StoredSettings::getInstance().getString(kDocument));
    Settings& settings = *this;
    settings = document ? settingsFrom((*document)[kDocument]) : Settings();
    if (!document) save();
}

void SettingsManager::save() const {
    base::JsonObject members;
    forEachMember(*this, [&members](std::string_view key, auto member) { members.add(key, member); });
    engine::StoredSettings::getInstance().setString(kDocument,
                                                    base::JsonObject().add(kDocument, members).text());
}

}  // namespace sanvoria
