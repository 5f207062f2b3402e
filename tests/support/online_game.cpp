/*
 * Joins the game driver to the in-process services by stepping them before each frame, so that the
 * requests, answers and time-outs of `LocalServices` advance with the game.
 */
#include "support/online_game.h"

#include "game/core/session.h"
#include "game/web/web_player_manager.h"

namespace support {

using namespace sanvoria;

OnlineGame::OnlineGame(engine::Size screen) : GameDriver(screen) {
    beforeFrame = [this] { services_.step(); };
}

void OnlineGame::logIn(std::int64_t chips) {
    Session& session = Session::getInstance();
    if (session.settings.language == Language::LANGUAGE_NOT_SET) passGate();

    auto& accounts = WebPlayerManager::getInstance();
    session.player.password = "password";
    session.player.avatar_index = 4;
    accounts.signUp(&session.player);
    // The log-in below uses the account that this creates, so the sign-up has to be through first.
    require([&] { return userId() != Player::kGuestId; }, "the sign-up");
    accounts.logIn(session.player.email, session.player.password);
    require([&] { return !session.token.empty(); }, "the log-in");

    services_.setBalance(userId(), chips);
    // `setBalance` bypasses the game, so the session's copy is set by hand and saved.
    session.player.balance = chips;
    session.save();
}

void OnlineGame::startAtMainMenu(std::int64_t chips) {
    logIn(chips);
    launch();
    waitFor("single_game");
}

void OnlineGame::relaunch() {
    restart();
    // The platform's delegates and the transport must both be in place again before the game
    // launches.
    platform().bind();
    services_.plugIn();
    launch();
}

int OnlineGame::userId() const {
    return Session::getInstance().player.player_id;
}

}  // namespace support
