/*
 * Builds the settings popup from rows of choices, each bound to a field of the shared session's
 * settings. Language and voice get defaults first if they were never set. The back button is the
 * only step here that saves: it refreshes the language, saves the session and then reports to the
 * owner.
 */
#include "game/popups/settings_sprite.h"

#include "game/core/audio_manager.h"
#include "game/core/language_manager.h"
#include "game/core/languages.h"
#include "game/core/session.h"

namespace sanvoria {
namespace {

/// The heights of the groups of choices over the popup's centre.
constexpr struct SettingsLayout {
    float languages = 350;
    float voiceOver = 140;
    float soundEffects = -70;
    float music = -220;
} kLayout{};

void stopMusic() {
    AudioManager::getInstance().stopBackgroundMusic();
}

void startMusic() {
    AudioManager::getInstance().playBackgroundMusic(AudioManager::kMusic);
}

}  // namespace

SettingsSprite::SettingsSprite() : ChoicePopup("settings_title.png") {
    Settings& settings = Session::getInstance().settings;
    // Done before the rows are added, so that they are built over a real value and not the unset
    // marker. Language and voice are tested apart, so a stored language survives a missing voice.
    if (settings.language == Settings::Language::LANGUAGE_NOT_SET)
        settings.language = kDefaultLanguage.setting;
    if (settings.voice_over == Settings::VoiceOver::VOICE_OVER_NOT_SET)
        settings.voice_over = kDefaultLanguage.voice;

    loadSheets({"settings"});
    addButton({.faces = buttonFaces("back"),
               .onPress = [this] { onContinueButton(); },
               .placement = {.at = kBottomAt, .size = kSmallButtonSize}});
    addLanguageChoices(kLayout.languages);
    addVoiceChoices(kLayout.voiceOver);
    addChoices("sound_effect_title.png", kLayout.soundEffects, Wording::Translated,
               {{"off", settings.sound_effect_on, false}, {"on", settings.sound_effect_on, true}});
    // These choices carry an action besides their value, because setting the flag alone would not
    // stop or start the track.
    addChoices("background_music_title.png", kLayout.music, Wording::Translated,
               {{"off", settings.background_music_on, false, stopMusic},
                {"on", settings.background_music_on, true, startMusic}});
}

void SettingsSprite::onContinueButton() {
    LanguageManager::getInstance().refresh();
    Session::getInstance().save();
    report();
}

}  // namespace sanvoria
