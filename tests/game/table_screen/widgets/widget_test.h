#pragma once

#include <gmock/gmock.h>

#include "rules/card.h"
#include "support/game_driver.h"

namespace sanvoria {

/// A pair, a straight and a flush.
inline const poker::CardList kPlainCards{1, 14, 30, 2, 16, 43, 31, 6, 39, 41, 46, 49, 51};
/// Three flushes.
inline const poker::CardList kNaturalCards{1, 3, 12, 14, 16, 18, 20, 23, 26, 28, 31, 34, 37};
/// What a faulty service might send for a hand.
inline const std::vector<poker::CardList> kBrokenHands{
    {}, {1, 2, 3, 4}, {-1, 52, 30, 2, 16, 43, 31, 6, 39, 41, 46, 49, 999}};

class WidgetTest : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    WidgetTest() { game.passGate(); }

    /// Alone in the middle of a screen.
    template <class Kind, class... Arguments>
    Kind& show(Arguments&&... arguments) {
        return game.showBackdrop().add<Kind>({.at = kWindowCentre}, std::forward<Arguments>(arguments)...);
    }

    /// The pictures on the screen with that in their name, in drawing order.
    Names picturesWith(std::string_view part) {
        Names names;
        for (const engine::Sprite* sprite : game.all<engine::Sprite>()) {
            if (sprite->frameName().find(part) != std::string::npos) names.emplace_back(sprite->frameName());
        }
        return names;
    }

    Names texts() {
        Names found;
        for (const engine::Label* label : game.all<engine::Label>()) {
            if (!label->text().empty()) found.push_back(label->text());
        }
        return found;
    }

    support::GameDriver game;
};

}  // namespace sanvoria
