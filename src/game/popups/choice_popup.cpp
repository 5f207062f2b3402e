/*
 * Builds groups of setting buttons and keeps their pictures right by redrawing them all. Each
 * heading, title and button leaves a closure in `redraws_`. A press writes the setting, runs the
 * choice's own follow-up and then runs every closure. The closures hold references to the sprites
 * and buttons, which therefore must stay alive as long as a press can come.
 */
#include "game/popups/choice_popup.h"

#include "game/core/languages.h"
#include "game/core/translation.h"

namespace sanvoria {
namespace {

/// Puts a button without a neighbour under the left one of the line above.
constexpr float kLoneButtonX = -130;
// Also the drop from the heading to its first line.
constexpr float kLineHeight = 60;

}  // namespace

ChoicePopup::ChoicePopup(std::string_view title) {
    keepTranslated(addTitle(title), title);
    addFrame();
}

// With a heading at 300 and five choices, the pairs stand at 240 and 180 and the fifth button
// alone at 120, with x at -130.
void ChoicePopup::addChoices(std::string_view heading, float y, Wording wording,
                             const std::vector<Choice>& choices) {
    keepTranslated(addPicture(translatedPicture(heading), {.at = {0, y}}), heading);
    for (std::size_t first = 0; first < choices.size(); first += 2) {
        const bool isPair = first + 1 < choices.size();
        y -= kLineHeight;
        std::vector<Button> buttons{buttonFor(choices[first], wording)};
        if (isPair) buttons.push_back(buttonFor(choices[first + 1], wording));
        const engine::Menu& line = addRow(buttons, kButtonGap, {.at = {isPair ? 0 : kLoneButtonX, y}});
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // The choice is copied because the caller's vector may be a local one, as in
            // `addLanguageChoices`; the copy still refers to the same setting.
            redraws_.emplace_back([&button = line.item(i), choice = choices[first + i], wording] {
                button.setFaces(facesOf(choice, wording));
            });
        }
    }
}

void ChoicePopup::addLanguageChoices(float y, const std::function<void()>& then) {
    Settings::Language& setting = Session::getInstance().settings.language;
    std::vector<Choice> choices;
    for (const OfferedLanguage& language : kLanguages)
        choices.emplace_back(std::string(language.prefix).append(language.name), setting, language.setting,
                             then);
    addChoices("language_title.png", y, Wording::Fixed, choices);
}

void ChoicePopup::addVoiceChoices(float y) {
    Settings::VoiceOver& setting = Session::getInstance().settings.voice_over;
    std::vector<Choice> choices;
    for (const OfferedLanguage& language : kLanguages)
        choices.emplace_back(std::string(language.voiceName), setting, language.voice);
    addChoices("voice_over_title.png", y, Wording::Translated, choices);
}

// The second face is always the lit one; the first is lit only while the setting has this value.
engine::ButtonFaces ChoicePopup::facesOf(const Choice& choice, Wording wording) {
    const std::string stem(choice.stem);
    const engine::ButtonFaces faces{stem + (choice.holds() ? "_on.png" : "_off.png"), stem + "_on.png"};
    return wording == Wording::Translated ? translatedFaces(faces) : faces;
}

Button ChoicePopup::buttonFor(const Choice& choice, Wording wording) {
    const auto press = [this, choice] {
        // The order matters: the follow-up reads the new value and may switch the language, and
        // the redraw needs both done.
        choice.choose();
        if (choice.then) choice.then();
        updateButtons();
    };
    return {.faces = facesOf(choice, wording), .onPress = press};
}

// Keeps its own copy of the name, since the view may not last until a later press.
void ChoicePopup::keepTranslated(engine::Sprite& sprite, std::string_view picture) {
    redraws_.emplace_back(
        [&sprite, name = std::string(picture)] { sprite.setFrame(translatedPicture(name)); });
}

void ChoicePopup::updateButtons() const {
    for (const auto& redraw : redraws_) redraw();
}

}  // namespace sanvoria
