#pragma once

#include "support/game_driver.h"
#include "support/local_services.h"
#include "support/remote_player.h"

namespace support {

/// The real game against the real services, on the stepped clock.
class OnlineGame : public GameDriver {
public:
    explicit OnlineGame(engine::Size screen = kPhone);

    LocalServices& services() { return services_; }

    /// Passes the gate (unless that is done), signs up and logs in without any screen, and gives the account
    /// that many chips.
    void logIn(std::int64_t chips = 3000);
    /// The same, then launches as a returning player and waits for the main menu.
    void startAtMainMenu(std::int64_t chips = 3000);
    /// Quits and launches again; the services run on.
    void relaunch();

    int userId() const;
    /// The user's chips as the service holds them.
    std::int64_t serviceBalance() { return services_.balanceOf(userId()); }

private:
    LocalServices services_;
};

}  // namespace support
