#pragma once

#include "game/popups/age_screen_popup.h"
#include "game/widgets/screen.h"

namespace sanvoria {

/// The gate of the first run. It asks for whichever of the language and the year of birth is missing, and
/// turns children away.
class LanguageScene : public Screen {
public:
    static std::shared_ptr<engine::Node> createScene() { return std::make_shared<LanguageScene>(); }

    LanguageScene();

private:
    enum class Tag { Language = 1001, AgeScreen = 1002, NotAllowed = 1003 };

    void setUpBatchNodes() override;

    void popLanguage();
    void popAgeScreen();
    void popNotAllowToPlay();
    void onLanguageButton(Popup& popup);
    void onAgeScreenButton(AgeScreenPopup& popup);
};

}  // namespace sanvoria
