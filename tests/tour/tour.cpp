/*
 * Defines how a picture is taken and checked, and the editions in which the tests run. The single
 * instantiation here covers the whole Tour suite, so a TEST_P in another file of the same program
 * also runs once per edition.
 */
#include "tour/tour.h"

#include <vector>

#include "game/core/languages.h"
#include "game/core/translation.h"

namespace tour {

using Language = sanvoria::Settings::Language;

void Tour::shoot(const std::string& name, double settle) {
    // The edition's name becomes the folder, as in tablet/start. The picture is taken before the
    // check, so it exists even when a text is cut.
    game.snapshot(GetParam().name + ("/" + name), settle);
    for (const engine::Label* label : game.all<engine::Label>()) {
        // EXPECT lets the loop go on, so one run reports every cut label on the screen.
        EXPECT_FALSE(label->layout().isCut) << '"' << label->text() << "\" does not fit on " << name;
    }
}

namespace {

/// Every language that the game offers on the usual shape of phone, and the other shapes in the default one.
std::vector<Edition> editions() {
    constexpr engine::Size kPhone{640, 1136};
    std::vector<Edition> all;
    for (const sanvoria::OfferedLanguage& language : sanvoria::kLanguages)
        all.push_back({std::string(language.name), language.setting, kPhone});
    const Language shapesLanguage = sanvoria::kDefaultLanguage.setting;
    all.push_back({"tablet", shapesLanguage, {768, 1024}});
    all.push_back({"tall", shapesLanguage, {1080, 2340}});
    return all;
}

}  // namespace

// The edition's name also ends the test's name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(In, Tour, testing::ValuesIn(editions()),
                         [](const auto& edition) { return edition.param.name; });

TEST_P(Tour, MessageBox) {
    using sanvoria::PopupSprite;
    game.popUp<PopupSprite>(PopupSprite::Mode::BACK, sanvoria::translated("Network problem message"));
    shoot("network_problem");
}

}  // namespace tour
