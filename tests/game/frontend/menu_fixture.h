#pragma once

#include <gmock/gmock.h>

#include "game/core/routes.h"
#include "game/core/session.h"
#include "game/widgets/popup.h"
#include "support/game_driver.h"

namespace sanvoria {

/// A returning player against the scripted peer. The routes out of the menus only note where they lead.
class MenuTest : public testing::Test {
protected:
    MenuTest() {
        game.passGate();
        session.player.player_id = 500;
        session.player.balance = 3000;
        session.token = "token";
        session.launchTime = base::now();

        Routes& routes = Routes::getInstance();
        routes.toSync = [this](const SyncInfo& info) { syncs.push_back(info); };
        routes.toStart = [this] { ++starts; };
        routes.toFarewell = [this] { ++farewells; };
    }

    std::vector<std::string> callsOf(std::string_view operation) {
        return game.platform().callsOf(operation);
    }
    /// Once what is closing has gone.
    std::size_t popupCount() {
        game.run(0.6);
        return game.all<Popup>().size();
    }

    support::GameDriver game;
    Session& session = Session::getInstance();
    std::vector<SyncInfo> syncs;
    int starts = 0;
    int farewells = 0;
};

}  // namespace sanvoria
