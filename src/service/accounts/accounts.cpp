/*
 * Keeps the accounts in the database, whose rows are the only copy of balances, identities and
 * tokens. In memory stand two notes about them. `remove`, `retire`, `update`, `pay` and `link`
 * each add the user to `changed_`, which `takeChanged` hands out and empties. An account closed
 * while it may hold cards passes through `retire`, stays in `retiring_`, and leaves with `remove`;
 * `resumeRetirements` rebuilds that set from the rows. Reads of a whole user all go through
 * `lookUp` and `readUser`.
 */
#include "service/accounts/accounts.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

#include "base/chips.h"
#include "service/accounts/secrets.h"
#include "service/refusal.h"
#include "service/whole_seconds.h"

namespace service {
namespace {

constexpr std::size_t kTokenBytes = 32;
constexpr std::size_t kMailboxBytes = 12;
constexpr int kTokensPerAccount = 10;

/// The columns are those of `forEachField`, in its order.
User readUser(Row& row) {
    // Columns are read by position, not by name, so a field added to `forEachField` must also be
    // added at the same place in the SELECT of `lookUp`.
    User user;
    forEachField(
        [&](std::string_view, Audience, auto& field) {
            if constexpr (std::is_same_v<decltype(field), std::string&>) {
                field = row.text();
            } else {
                // The row gives 64 bits; the cast narrows them to the field's own type, such as 32
                // bits for an avatar index.
                field = static_cast<std::remove_reference_t<decltype(field)>>(row.int64());
            }
        },
        user);
    return user;
}

}  // namespace

User Accounts::create(const User& wish, const std::string& passwordHash) {
    const Portrait& portrait = wish.portrait;
    // The address is only a name to log in with: its domain is reserved never to exist.
    const std::string email = randomHex(kMailboxBytes) + "@players.sanvoria.invalid";
    // The new row is read back by its id, so the caller gets what the database holds, including
    // the capped balance, and not an echo of the wish.
    return get(static_cast<UserId>(database_.insert(
        "INSERT INTO users (name, avatar_index, avatar_mode, picture_url, occupation, balance, email, "
        "password_hash, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {portrait.name, portrait.avatarIndex, portrait.avatarMode, portrait.pictureUrl, wish.occupation,
         std::min(wish.balance, kFreeChips), email, passwordHash, nowInWholeSeconds()})));
}

std::optional<User> Accounts::find(UserId id) {
    return lookUp(id, false);
}

std::optional<User> Accounts::findHolder(UserId id) {
    return lookUp(id, true);
}

std::optional<User> Accounts::lookUp(UserId id, bool evenRetired) {
    // With 1 bound to the second placeholder the condition holds for every row with that id; with
    // 0 it leaves out the retired.
    return database_.first(
        "SELECT id, name, avatar_index, avatar_mode, picture_url, occupation, balance, email, facebook_id, "
        "apple_id, created_at FROM users WHERE id = ? AND (? OR NOT retired)",
        {id, evenRetired ? 1 : 0}, readUser);
}

User Accounts::get(UserId id) {
    // A retired account counts as unknown here, and so also in `update`, which starts from `get`.
    std::optional<User> user = find(id);
    require(user.has_value(), Fault::NotFound, "no such user");
    return std::move(*user);
}

void Accounts::remove(UserId id) {
    database_.run("DELETE FROM users WHERE id = ?", {id});
    // Does nothing for an account that was never retired, so both kinds can be removed alike.
    retiring_.erase(id);
    changed_.push_back(id);
}

void Accounts::retire(UserId id) {
    database_.transaction([&] {
        // The balance is left alone, so `pay` can still charge it. Clearing the two identities
        // frees them to be linked to another account.
        database_.run("UPDATE users SET retired = 1, facebook_id = NULL, apple_id = NULL WHERE id = ?", {id});
        database_.run("DELETE FROM tokens WHERE user_id = ?", {id});
        // Both directions go, or others would keep a friend or an open request that no longer
        // leads to an account.
        database_.run("DELETE FROM friend_wishes WHERE from_id = ? OR to_id = ?", {id, id});
        database_.run("DELETE FROM unlocked_avatars WHERE user_id = ?", {id});
        database_.run("DELETE FROM messages WHERE user_id = ?", {id});
    });
    // Comes after the transaction, so that one that throws leaves no account marked as retiring in
    // memory alone.
    retiring_.insert(id);
    changed_.push_back(id);
}

void Accounts::resumeRetirements() {
    const std::vector<UserId> retired = database_.all("SELECT id FROM users WHERE retired", {}, &Row::int32);
    retiring_ = {retired.begin(), retired.end()};
}

void Accounts::update(UserId id, const User& wish, Chips atStake) {
    const Portrait& portrait = wish.portrait;
    // The ceiling is the present balance or `kFreeChips`, whichever is more. Were `kFreeChips`
    // 1,000, an account with 300 could be set to 1,000 at most, and one with 5,000 to anything up
    // to 5,000.
    const Chips wished = std::min(wish.balance, std::max(get(id).balance, kFreeChips));
    // Applied last, so the stake wins over the ceiling too: a wish for 200 with 700 at stake
    // stores 700.
    const Chips balance = std::max(wished, atStake);
    database_.run(
        "UPDATE users SET name = ?, avatar_index = ?, avatar_mode = ?, picture_url = ?, occupation = ?, "
        "balance = ? WHERE id = ?",
        {portrait.name, portrait.avatarIndex, portrait.avatarMode, portrait.pictureUrl, wish.occupation,
         balance, id});
    changed_.push_back(id);
}

void Accounts::pay(const std::vector<Payment>& payments) {
    database_.transaction([&] {
        for (const auto& [id, amount] : payments) {
            // Read afresh for each payment, so several to one account add up: from 100, payments
            // of 50 and -30 leave 150, then 120. Retired accounts are not filtered out.
            const std::optional<Chips> balance =
                database_.first("SELECT balance FROM users WHERE id = ?", {id}, &Row::int64);
            if (!balance) continue;
            const Chips after = base::addChips(*balance, amount);
            // No deal takes more than a seat holds, nor a seat more than its account's balance.
            if (after < 0) throw std::logic_error("a deal takes more chips than an account has");
            database_.run("UPDATE users SET balance = ? WHERE id = ?", {after, id});
            changed_.push_back(id);
        }
    });
}

void Accounts::link(UserId id, Provider provider, const std::string& identity) {
    const Sql update = provider == Provider::Facebook
                           ? Sql("UPDATE OR IGNORE users SET facebook_id = ? WHERE id = ?")
                           : Sql("UPDATE OR IGNORE users SET apple_id = ? WHERE id = ?");
    // OR IGNORE turns a clash with another account's identity into no changed row instead of a
    // database error. An id without a row changes none either, and is refused in the same way.
    require(database_.run(update, {identity, id}) == 1, Fault::Conflict, "linked to another account");
    changed_.push_back(id);
}

std::vector<std::int32_t> Accounts::unlockedAvatars(UserId id) {
    return database_.all("SELECT avatar_index FROM unlocked_avatars WHERE user_id = ? ORDER BY rowid", {id},
                         &Row::int32);
}

void Accounts::setUnlockedAvatars(UserId id, const std::vector<std::int32_t>& avatars) {
    database_.transaction([&] {
        // The new list replaces the old one, so an empty list leaves nothing unlocked. The
        // transaction keeps a failure halfway from losing the old avatars.
        database_.run("DELETE FROM unlocked_avatars WHERE user_id = ?", {id});
        for (const std::int32_t avatar : avatars) {
            database_.run("INSERT OR IGNORE INTO unlocked_avatars VALUES (?, ?)", {id, avatar});
        }
    });
}

std::optional<Accounts::Credentials> Accounts::credentialsOf(const std::string& email) {
    // The row of a retired account still has its address and password hash, so this condition is
    // what stops a login with them.
    return database_.first("SELECT id, password_hash FROM users WHERE email = ? AND NOT retired", {email},
                           [](Row& row) {
                               return Credentials{row.int32(), row.text()};
                           });
}

std::string Accounts::issueToken(UserId id) {
    std::string token = randomHex(kTokenBytes);
    database_.transaction([&] {
        // Only the digest is stored; the token itself exists nowhere but in the returned string,
        // and cannot be read back later.
        database_.run("INSERT INTO tokens (hash, user_id) VALUES (?, ?)", {digest(token), id});
        // Skips the newest `kTokensPerAccount` and deletes the rest; LIMIT -1 means no limit,
        // which SQLite wants written before an OFFSET. With 10 tokens already there, the insert
        // makes 11 and the oldest goes.
        database_.run(
            "DELETE FROM tokens WHERE id IN "
            "(SELECT id FROM tokens WHERE user_id = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
            {id, kTokensPerAccount});
    });
    return token;
}

std::optional<UserId> Accounts::ownerOfToken(std::string_view token) {
    // Needs no test for retirement, because `retire` deletes the account's tokens.
    return database_.first("SELECT user_id FROM tokens WHERE hash = ?", {digest(token)}, &Row::int32);
}

}  // namespace service
