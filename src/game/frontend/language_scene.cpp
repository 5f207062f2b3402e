/*
 * Leads a new user through the missing settings and on to the start. The constructor opens the
 * language popup or, if the language is known, the age popup. Each popup's handler then decides on
 * the next step: another popup, the start route or a notice that ends the way.
 */
#include "game/frontend/language_scene.h"

#include "game/core/audience.h"
#include "game/core/routes.h"
#include "game/core/translation.h"
#include "game/platform/payment_manager.h"
#include "game/popups/language_popup.h"
#include "game/widgets/popup_sprite.h"

namespace sanvoria {

LanguageScene::LanguageScene() {
    // Named with its class because virtual calls in a constructor do not reach a derived class
    // anyway.
    LanguageScene::setUpBatchNodes();
    addPicture("main_background.png", {.at = visible_.centre()});
    addDimLayer();

    const Settings& settings = Session::getInstance().settings;
    // Text and voice-over must both be set; if either is missing, the language popup comes first.
    const bool hasLanguage = settings.language != Settings::Language::LANGUAGE_NOT_SET &&
                             settings.voice_over != Settings::VoiceOver::VOICE_OVER_NOT_SET;
    hasLanguage ? popAgeScreen() : popLanguage();
}

void LanguageScene::setUpBatchNodes() {
    loadSheets({"main_565"}, engine::PixelFormat::Rgb565);
}

void LanguageScene::popLanguage() {
    pop<LanguagePopup>(Tag::Language, [this](LanguagePopup& popup, int) { onLanguageButton(popup); });
}

void LanguageScene::popAgeScreen() {
    auto* ageScreen =
        pop<AgeScreenPopup>(Tag::AgeScreen, [this](AgeScreenPopup& popup, int) { onAgeScreenButton(popup); });
    // `pop` may return null, so the result is tested before use.
    if (ageScreen) ageScreen->setActionButton(AgeScreenPopup::ActionButton::NEXT_BUTTON);
}

void LanguageScene::popNotAllowToPlay() {
    // Without its button the notice offers no way on.
    if (auto* box = popNotice(Tag::NotAllowed, translated("Not allow to play"))) box->setButtonVisible(false);
}

void LanguageScene::onLanguageButton(Popup& popup) {
    // A year of 0 means that none has been given yet.
    Session::getInstance().settings.year_of_birth != 0 ? Routes::getInstance().toStart() : popAgeScreen();
    // Comes last, because the handler must not touch the popup once it is removed.
    removeLayer(popup);
}

void LanguageScene::onAgeScreenButton(AgeScreenPopup& popup) {
    // Without an audience the year is not stored, so it still counts as missing. Otherwise the
    // year is saved and the audience passed on before the start route is taken.
    if (const auto audience = audienceOf(popup.selectedYear)) {
        Session& session = Session::getInstance();
        session.settings.year_of_birth = popup.selectedYear;
        session.save();
        PaymentManager::getInstance().setAudience(*audience);
        Routes::getInstance().toStart();
    } else {
        popNotAllowToPlay();
    }
    removeLayer(popup);
}

}  // namespace sanvoria
