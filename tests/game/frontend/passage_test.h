#pragma once

#include <gtest/gtest.h>

#include "game/core/routes.h"
#include "game/core/session.h"
#include "support/online_game.h"

namespace sanvoria {

/// For the screens that only lead on to others. The main menu and the table are not opened but written down.
class PassageTest : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    PassageTest() {
        Routes& routes = Routes::getInstance();
        routes.toMainMenu = [this] { arriveAt("menu"); };
        routes.toMainMenuWithTag = [this](int tag) { arriveAt("menu " + std::to_string(tag)); };
        routes.toTable = [this] { arriveAt("table"); };
        routes.toTableChoice = [this] { arriveAt("table choice"); };
    }

    static Session& session() { return Session::getInstance(); }

    void waitForArrival() {
        game.require([this] { return !arrivals.empty(); }, "the next screen");
    }

    /// The paths requested since the last call, with "me" for the user's id.
    Names takeRequests() {
        const auto requests = game.services().requests();
        const std::string ownPath = "users/" + std::to_string(game.userId());
        Names paths;
        for (; requestsTaken_ < requests.size(); ++requestsTaken_) {
            const std::string& url = requests[requestsTaken_].url;
            paths.push_back(url.ends_with(ownPath) ? "me" : url.substr(url.rfind('/') + 1));
        }
        return paths;
    }

    /// Makes that many requests fail, named as by `takeRequests`.
    void fail(const std::string& path, int times) {
        game.services().fail(path == "me" ? "users/" + std::to_string(game.userId()) : path, times);
    }

    support::OnlineGame game;
    Names arrivals;

private:
    void arriveAt(std::string screen) {
        arrivals.push_back(std::move(screen));
        game.director().replaceScene([] { return std::make_shared<engine::Node>(); });
    }

    std::size_t requestsTaken_ = 0;
};

}  // namespace sanvoria
