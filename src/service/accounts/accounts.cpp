#include "service/accounts/accounts.h"

#include <algorithm>

#include "base/chips.h"
#include "service/accounts/secrets.h"
#include "service/refusal.h"
#include "service/whole_seconds.h"

namespace service {
namespace {

constexpr std::size_t kTokenBytes = 32;
constexpr std::size_t kMailboxBytes = 12;
constexpr int kTokensPerAccount = 10;

User readUser(Row& row) {
    return {.id = row.int32(),
            .portrait = {row.text(), row.int32(), row.int32(), row.text()},
            .occupation = row.text(),
            .balance = row.int64(),
            .email = row.text(),
            .facebookId = row.text(),
            .appleId = row.text(),
            .createdAt = row.int64()};
}

}  // namespace

User Accounts::create(const User& wish, const std::string& passwordHash) {
    const Portrait& portrait = wish.portrait;
    // The address is only a name to log in with: its domain is reserved never to exist.
    const std::string email = randomHex(kMailboxBytes) + "@players.sanvoria.invalid";
    return get(static_cast<UserId>(database_.insert(
        "INSERT INTO users (name, avatar_index, avatar_mode, picture_url, occupation, balance, email, "
        "password_hash, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {portrait.name, portrait.avatarIndex, portrait.avatarMode, portrait.pictureUrl, wish.occupation,
         std::min(wish.balance, kFreeChips), email, passwordHash, nowInWholeSeconds()})));
}

std::optional<User> Accounts::find(UserId id) {
    return database_.first(
        "SELECT id, name, avatar_index, avatar_mode, picture_url, occupation, balance, email, facebook_id, "
        "apple_id, created_at FROM users WHERE id = ? AND NOT retired",
        {id}, readUser);
}

User Accounts::get(UserId id) {
    std::optional<User> user = find(id);
    require(user.has_value(), Fault::NotFound, "no such user");
    return std::move(*user);
}

void Accounts::remove(UserId id) {
    database_.run("DELETE FROM users WHERE id = ?", {id});
    retiring_.erase(id);
    changed_.push_back(id);
}

void Accounts::retire(UserId id) {
    database_.transaction([&] {
        database_.run("UPDATE users SET retired = 1, facebook_id = NULL, apple_id = NULL WHERE id = ?", {id});
        database_.run("DELETE FROM tokens WHERE user_id = ?", {id});
        database_.run("DELETE FROM friend_wishes WHERE from_id = ? OR to_id = ?", {id, id});
        database_.run("DELETE FROM unlocked_avatars WHERE user_id = ?", {id});
        database_.run("DELETE FROM messages WHERE user_id = ?", {id});
    });
    retiring_.insert(id);
    changed_.push_back(id);
}

void Accounts::resumeRetirements() {
    const std::vector<UserId> retired = database_.all("SELECT id FROM users WHERE retired", {}, &Row::int32);
    retiring_ = {retired.begin(), retired.end()};
}

void Accounts::update(UserId id, const User& wish, Chips atStake) {
    const Portrait& portrait = wish.portrait;
    const Chips wished = std::min(wish.balance, std::max(get(id).balance, kFreeChips));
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
            const std::optional<Chips> balance =
                database_.first("SELECT balance FROM users WHERE id = ?", {id}, &Row::int64);
            if (!balance) continue;
            database_.run("UPDATE users SET balance = ? WHERE id = ?",
                          {base::addChips(*balance, amount), id});
            changed_.push_back(id);
        }
    });
}

void Accounts::link(UserId id, Provider provider, const std::string& identity) {
    const Sql update = provider == Provider::Facebook
                           ? Sql("UPDATE OR IGNORE users SET facebook_id = ? WHERE id = ?")
                           : Sql("UPDATE OR IGNORE users SET apple_id = ? WHERE id = ?");
    require(database_.run(update, {identity, id}) == 1, Fault::Conflict, "linked to another account");
    changed_.push_back(id);
}

std::vector<std::int32_t> Accounts::unlockedAvatars(UserId id) {
    return database_.all("SELECT avatar_index FROM unlocked_avatars WHERE user_id = ? ORDER BY rowid", {id},
                         &Row::int32);
}

void Accounts::setUnlockedAvatars(UserId id, const std::vector<std::int32_t>& avatars) {
    database_.transaction([&] {
        database_.run("DELETE FROM unlocked_avatars WHERE user_id = ?", {id});
        for (const std::int32_t avatar : avatars) {
            database_.run("INSERT OR IGNORE INTO unlocked_avatars VALUES (?, ?)", {id, avatar});
        }
    });
}

std::optional<Accounts::Credentials> Accounts::credentialsOf(const std::string& email) {
    return database_.first("SELECT id, password_hash FROM users WHERE email = ? AND NOT retired", {email},
                           [](Row& row) {
                               return Credentials{row.int32(), row.text()};
                           });
}

std::string Accounts::issueToken(UserId id) {
    std::string token = randomHex(kTokenBytes);
    database_.transaction([&] {
        database_.run("INSERT INTO tokens (hash, user_id) VALUES (?, ?)", {digest(token), id});
        database_.run(
            "DELETE FROM tokens WHERE id IN "
            "(SELECT id FROM tokens WHERE user_id = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
            {id, kTokensPerAccount});
    });
    return token;
}

std::optional<UserId> Accounts::ownerOfToken(std::string_view token) {
    return database_.first("SELECT user_id FROM tokens WHERE hash = ?", {digest(token)}, &Row::int32);
}

}  // namespace service
