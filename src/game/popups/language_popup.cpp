#include "game/popups/language_popup.h"

#include "game/core/language_manager.h"
#include "game/core/session.h"

namespace sanvoria {
namespace {

using enum Settings::Language;
using enum Settings::VoiceOver;

Settings::VoiceOver voiceOverOf(Settings::Language language) {
    if (language == SIMPLIFIED_CHINESE) return MANDARIN;
    return language == TRADITIONAL_CHINESE ? CANTONESE : ENGLISH_VOICE_OVER;
}

void adoptLanguage() {
    Session& session = Session::getInstance();
    session.settings.voice_over = voiceOverOf(session.settings.language);
    LanguageManager::getInstance().refresh();
    session.save();
}

}  // namespace

LanguagePopup::LanguagePopup() : ChoicePopup("settings_title.png") {
    Settings& settings = Session::getInstance().settings;
    if (settings.language == LANGUAGE_NOT_SET) {
        settings.language = ENGLISH;
        adoptLanguage();
    }
    loadSheets({"settings", "emblem"});
    addPicture("emblem.png", {.at = {0, -110}});
    addBottomButton("next");
    addLanguageChoices(300, adoptLanguage);
}

}  // namespace sanvoria
