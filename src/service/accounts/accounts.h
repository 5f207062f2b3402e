#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules/house_rules.h"
#include "service/accounts/user.h"
#include "service/storage/database.h"

namespace service {

/// What a new account may bring along, and what an empty one may be refilled to.
inline constexpr Chips kFreeChips = poker::kStartingChips;

enum class Provider { Facebook, Apple };

/// Everybody who has signed up, with their chips, tokens and unlocked avatars.
class Accounts {
public:
    struct Credentials {
        UserId user;
        std::string passwordHash;
    };

    explicit Accounts(Database& database) : database_(database) {}

    /// Takes the portrait, the occupation and up to `kFreeChips` from `wish`; the rest is made here.
    User create(const User& wish, const std::string& passwordHash);
    std::optional<User> find(UserId id);
    /// Also one that is retired, which may still hold cards.
    std::optional<User> findHolder(UserId id);
    /// Refuses an unknown id.
    User get(UserId id);
    void remove(UserId id);
    /// Deletes the account as far as anybody can tell, but keeps its chips until `remove`, so that the cards
    /// it holds are charged to it.
    void retire(UserId id);
    /// Those retired and not yet removed.
    std::vector<UserId> retiring() const { return {retiring_.begin(), retiring_.end()}; }
    /// Takes up the retirements that the database holds, begun by an earlier start too, whose accounts may
    /// still hold cards.
    void resumeRetirements();

    /// Takes the portrait and the occupation from `wish`. The balance follows it down, though never below
    /// `atStake`, but up only as far as `kFreeChips`.
    void update(UserId id, const User& wish, Chips atStake = 0);
    /// All of them or none. A payment to a removed account lapses; a retired one still pays. One that
    /// would take a balance below nothing throws `std::logic_error`, which no retry can mend.
    void pay(const std::vector<Payment>& payments);

    /// Refuses an identity that another account has linked.
    void link(UserId id, Provider provider, const std::string& identity);

    std::vector<std::int32_t> unlockedAvatars(UserId id);
    void setUnlockedAvatars(UserId id, const std::vector<std::int32_t>& avatars);

    std::optional<Credentials> credentialsOf(const std::string& email);
    /// A new bearer token, which pushes the account's oldest out when it has many.
    std::string issueToken(UserId id);
    std::optional<UserId> ownerOfToken(std::string_view token);

    /// The users who have changed or gone since the last call.
    std::vector<UserId> takeChanged() { return std::exchange(changed_, {}); }

private:
    std::optional<User> lookUp(UserId id, bool evenRetired);

    Database& database_;
    std::vector<UserId> changed_;
    std::set<UserId> retiring_;
};

}  // namespace service
