/*
 * Lets the user pick a language and applies it at once; when none is set yet, the default is
 * adopted first.
 */
#include "game/popups/language_popup.h"

#include "game/core/language_manager.h"
#include "game/core/languages.h"
#include "game/core/session.h"

namespace sanvoria {
namespace {

/// From the popup's centre.
constexpr struct LanguageLayout {
    engine::Point emblem{0, -110};
    float choices = 300;
} kLayout{};

// Expects the new language to be in the settings already; the voice follows it, replacing any
// chosen before.
void adoptLanguage() {
    Session& session = Session::getInstance();
    session.settings.voice_over = languageOf(session.settings.language).voice;
    LanguageManager::getInstance().refresh();
    session.save();
}

}  // namespace

LanguagePopup::LanguagePopup() : ChoicePopup("settings_title.png") {
    Settings& settings = Session::getInstance().settings;
    // Comes before the choices are added, so that the default's button is lit from the start.
    if (settings.language == Settings::Language::LANGUAGE_NOT_SET) {
        settings.language = kDefaultLanguage.setting;
        adoptLanguage();
    }
    loadSheets({"settings", "emblem"});
    addPicture("emblem.png", {.at = kLayout.emblem});
    addBottomButton("next");
    addLanguageChoices(kLayout.choices, adoptLanguage);
}

}  // namespace sanvoria
