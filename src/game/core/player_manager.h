#pragma once

#include <string>
#include <vector>

#include "base/instance.h"
#include "game/core/bag.h"
#include "game/core/player.h"

namespace sanvoria {

/// Every list of players the game holds. Only `players` is stored, in the document "players"; the account
/// client fills the rest for one run.
class PlayerManager {
public:
    /// The stored key, and the name of the document's one member.
    static constexpr const char* kDocument = "players";
    /// The file beside the stored settings where damaged documents are kept, then that name followed by "-2",
    /// "-3" and so on.
    static constexpr const char* kSetAside = "players.unreadable";

    static PlayerManager& getInstance() { return base::instance<PlayerManager>(); }

    /// A document that is missing, unreadable or without players is replaced by the defaults at once. One
    /// that does not parse, is not a list, or holds an entry that is not as `save` writes it is first kept
    /// under `kSetAside`, since it may hold the only copy of the account's credentials: the entries before a
    /// cut are read, and those whose id and balance are whole numbers; of another, the e-mail and password
    /// may still be read (`accountWithoutEntry`).
    void load();
    /// The last entry that `load` could not take for a player but whose e-mail and password it could read,
    /// with 0 for what it could not read, the id and the chips among it. The service still knows the
    /// account's id and chips, so it can log in again. `Player()` when there is none.
    const Player& accountWithoutEntry() const { return accountWithoutEntry_; }
    /// Keeps the document as the last `load` found it under `kSetAside`, before something writes over it.
    void setLoadedDocumentAside() const;
    void save() const;

    /// Appends the fifteen robots and a new guest.
    void setUpDefaultPlayers();

    /// The last of `players` with that id; `Player()` when there is none.
    Player findPlayer(int id) const;

    /// The last of `players` that is an account of the game service: neither a robot nor the guest.
    /// `Player()` when there is none.
    Player findAccount() const;

    /// Overwrites the first of `players` with that id, if any. Does not save.
    void replacePlayer(int id, Player player);

    bool hasFriend(int id) const;
    void removeRequest(int id);

    /// The richest first.
    std::vector<Player> sortedPlayers() const;

    /// Up to `count` neighbours by balance: the next richer players, then the next poorer ones.
    std::vector<Player> getNearestPlayers(int id, int count) const;

    std::vector<Player> players;  ///< The built-in robots, then the user.
    std::vector<Player> friends;
    std::vector<Player> requests;  ///< Who asked to become a friend.
    std::vector<Player> friendsLeaderboard;
    Player robot;  ///< The one that the game service keeps for the user.
    Bag bag;

private:
    std::string loaded_;
    Player accountWithoutEntry_;
};

}  // namespace sanvoria
