#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/online_game.h"

namespace tour {

struct Edition {
    std::string name;  ///< Of the folder of its pictures.
    sanvoria::Settings::Language language;
    engine::Size screen;
};

/// Walks through screens in each language and on each shape of phone. As a test it finds missing assets and
/// texts that do not fit; `scripts/tour` also keeps the pictures.
class Tour : public testing::TestWithParam<Edition> {
protected:
    Tour() { game.passGate(GetParam().language); }

    /// Fails when a text ends in an ellipsis.
    void shoot(const std::string& name, double settle = 0.6);

    support::OnlineGame game{GetParam().screen};
};

}  // namespace tour
