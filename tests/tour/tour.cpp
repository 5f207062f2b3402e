#include "tour/tour.h"

#include "game/core/translation.h"

namespace tour {

using Language = sanvoria::Settings::Language;

void Tour::shoot(const std::string& name, double settle) {
    game.snapshot(GetParam().name + ("/" + name), settle);
    for (const engine::Label* label : game.all<engine::Label>()) {
        EXPECT_FALSE(label->layout().isCut) << '"' << label->text() << "\" does not fit on " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(In, Tour,
                         testing::Values(Edition{"english", Language::ENGLISH, {640, 1136}},
                                         Edition{"simplified", Language::SIMPLIFIED_CHINESE, {640, 1136}},
                                         Edition{"traditional", Language::TRADITIONAL_CHINESE, {640, 1136}},
                                         Edition{"tablet", Language::ENGLISH, {768, 1024}},
                                         Edition{"tall", Language::ENGLISH, {1080, 2340}}),
                         [](const auto& edition) { return edition.param.name; });

TEST_P(Tour, MessageBox) {
    using sanvoria::PopupSprite;
    game.popUp<PopupSprite>(PopupSprite::Mode::BACK, sanvoria::translated("Network problem message"));
    shoot("network_problem");
}

}  // namespace tour
