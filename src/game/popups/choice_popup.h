#pragma once

#include "game/widgets/popup.h"

namespace sanvoria {

/// The base of the popups that edit settings: groups of buttons under a heading, of which the one that holds
/// is lit. Everything is redrawn after a press, because the press may have changed the language.
class ChoicePopup : public Popup {
protected:
    struct Choice {
        /// The button of one value of a setting, which must outlive the popup. Its pictures are the stem with
        /// "_off.png" and "_on.png"; `then` follows every press.
        template <class Value>
        Choice(std::string stem, Value& setting, Value value, std::function<void()> then = {})
            : stem(std::move(stem)),
              holds([&setting, value] { return setting == value; }),
              choose([&setting, value] { setting = value; }),
              then(std::move(then)) {}

        std::string stem;
        std::function<bool()> holds;
        std::function<void()> choose;
        std::function<void()> then;
    };

    /// Whether the pictures of a group's buttons follow the user's language.
    enum class Wording { Fixed, Translated };

    /// With the frame; the title is named without its language prefix.
    explicit ChoicePopup(std::string_view title);

    /// The heading at that height, and beneath it the buttons, two to a line.
    void addChoices(std::string_view heading, float y, Wording wording, const std::vector<Choice>& choices);
    /// The languages, each in its own script.
    void addLanguageChoices(float y, const std::function<void()>& then = {});
    /// The voices of the languages, in the user's language.
    void addVoiceChoices(float y);

private:
    static engine::ButtonFaces facesOf(const Choice& choice, Wording wording);
    Button buttonFor(const Choice& choice, Wording wording);
    void keepTranslated(engine::Sprite& sprite, std::string_view picture);
    void updateButtons() const;

    std::vector<std::function<void()>> redraws_;
};

}  // namespace sanvoria
