/*
 * Holds the people the game knows and stores them as one JSON document among the stored settings.
 * `load` turns its entries into players, and sets up the robots and a guest when it finds none.
 * Text that is damaged is set aside before anything is saved over it, while the entries that can
 * still be read are used. Changes to the list stay in memory until `save` writes it whole.
 * Searches that find nobody return a default player, whose id is 0.
 */
#include "game/core/player_manager.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "base/chance.h"
#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "base/json_writer.h"
#include "base/log.h"
#include "engine/storage/file_system.h"
#include "engine/storage/stored_settings.h"
#include "game/core/utils.h"
#include "rules/house_rules.h"

namespace sanvoria {
namespace {

constexpr std::int64_t kGuestBalance = poker::kStartingChips;

// One number serves as both the id and the picture, so it must stay below `kFreeAvatars`.
struct Robot {
    const char* name;
    const char* occupation;
    int idAndAvatar;
    std::int64_t balance;
    int minBet;
    int maxBet;
};

constexpr Robot kRobots[] = {
    {"Ken", "Teacher", 1, 4'000, 50, 500},
    {"Sam", "University student", 2, 4'500, 50, 500},
    {"Alex", "Foreman", 6, 5'000, 50, 1'000},
    {"Kate", "Hospital nurse", 0, 8'000, 50, 1'000},
    {"Linda", "Police woman", 14, 15'000, 50, 1'000},
    {"Mary", "Financial planner", 4, 20'000, 500, 5'000},
    {"Tony", "Hotel chef", 3, 40'000, 500, 5'000},
    {"Jeff", "Baseball player", 9, 60'000, 500, 10'000},
    {"Professor Smith", "University professor", 7, 80'000, 500, 10'000},
    {"Jennifer", "Swimmer", 11, 100'000, 500, 10'000},
    {"Lisa", "Tennis player", 12, 250'000, 5'000, 50'000},
    {"Anthony", "Basketball player", 10, 500'000, 5'000, 50'000},
    {"Sharon", "Super model", 13, 1'000'000, 5'000, 100'000},
    {"John", "Super star", 5, 1'500'000, 5'000, 100'000},
    {"Jade", "Celebrity", 8, 2'000'000, 5'000, 100'000},
};

// Bets that are missing become the default range, 50 to 1,000,000. Members that `entryFromPlayer`
// does not write, such as `facebook_id`, come out as their defaults.
Player playerFromEntry(base::Json entry) {
    return {entry["name"].asString(),
            entry["occupation"].asString(),
            entry["player_id"].asInt(),
            entry["avatar_index"].asInt(),
            entry["balance"].asInt64(),
            entry["can_translate"].asBool(),
            entry["picture_url"].asString(),
            entry["min_bet"].asInt(Player::kDefaultMinBet),
            entry["max_bet"].asInt(Player::kDefaultMaxBet),
            Utils::decrypt(entry["password"].asString()),
            entry["email"].asString(),
            static_cast<Player::AvatarMode>(entry["avatar_mode"].asInt())};
}

// Must keep the same keys as `playerFromEntry`. The types written here are also the model that
// `isTypedAsWritten` checks stored entries against.
base::JsonObject entryFromPlayer(const Player& player) {
    return base::JsonObject()
        .add("name", player.name)
        .add("occupation", player.occupation)
        .add("player_id", player.player_id)
        .add("balance", player.balance)
        .add("avatar_index", player.avatar_index)
        .add("can_translate", player.can_translate)
        .add("picture_url", player.picture_url)
        .add("min_bet", player.min_bet)
        .add("max_bet", player.max_bet)
        .add("password", Utils::encrypt(player.password))
        .add("email", player.email)
        .add("avatar_mode", player.avatar_mode);
}

/// An entry whose id or chips cannot be read whole is not taken for a player: the wrong account would log in,
/// or chips read as 0 would be topped up and sent.
bool isWhole(base::Json entry) {
    // A missing id or balance is accepted and read as 0; one that is there but of the wrong type,
    // such as a balance of "500" in quotes, is not.
    const base::Json id = entry["player_id"];
    const base::Json balance = entry["balance"];
    return entry.isObject() && (!id.exists() || id.isInt()) && (!balance.exists() || balance.isInt64());
}

bool holdsCredentials(base::Json entry) {
    const auto isFilledText = [](base::Json value) { return value.isString() && !value.asString().empty(); };
    return isFilledText(entry["email"]) && isFilledText(entry["password"]);
}

/// Only what is typed as `save` writes it: a chips count read as 0 stays 0 until the service tells it.
Player credentialsOf(base::Json entry) {
    Player account = playerFromEntry(entry);
    // An id of 0 means no player, so a misread number cannot pass for somebody's account.
    if (!entry["player_id"].isInt()) account.player_id = 0;
    if (!entry["balance"].isInt64()) account.balance = 0;
    return account;
}

enum class Kind { Text, Flag, Whole, Other };

Kind kindOf(base::Json value) {
    if (value.isString()) return Kind::Text;
    if (value.isBool()) return Kind::Flag;
    if (value.isInt64()) return Kind::Whole;
    return Kind::Other;
}

/// True when every member is of the kind that `save` writes it as; another is read as its default, which
/// must not replace what the document held.
bool isTypedAsWritten(base::Json entry) {
    // Made once, by writing a default player and parsing the result, so that it follows
    // `entryFromPlayer` without a second list of types.
    static const auto written = base::JsonDocument::parse(entryFromPlayer(Player()).text());
    return std::ranges::all_of(entry.members(), [](const auto& member) {
        const base::Json model = written->root()[member.first];
        // A member that `save` does not write has no model, and passes.
        return !model.exists() || kindOf(model) == kindOf(member.second);
    });
}

/// A document cut short still holds the entries before the cut: the list is closed after the last one that
/// ends, as long as a few tries find one.
std::optional<base::JsonDocument> entriesBeforeTheCut(const std::string& text) {
    constexpr int kMostTries = 8;
    std::size_t end = text.size();
    for (int tries = 0; tries < kMostTries && end > 0; ++tries) {
        // Each try looks before the brace found last. Text cut to {"k":[{"a":1},{"b" is shortened
        // to its only closing brace and becomes {"k":[{"a":1}]}. A brace inside a text value gives
        // a document that does not parse, and the next try goes further back.
        end = text.rfind('}', end - 1);
        if (end == std::string::npos) return std::nullopt;
        if (auto document = base::JsonDocument::parse(text.substr(0, end + 1) + "]}")) return document;
    }
    return std::nullopt;
}

/// Keeps a copy of the text as a file beside the stored settings, under the first free name, unless one
/// holds it already. Where no file can be written, the copy stays among the stored settings.
void setAside(const std::string& text) {
    const std::string folder = engine::FileSystem::getInstance().writablePath();
    std::string name = PlayerManager::kSetAside;
    for (int copy = 2; engine::FileSystem::exists(folder + name); ++copy) {
        // Without this, every load of the same damaged text would add another copy.
        if (base::readFile(folder + name) == text) return;
        // The names tried are the plain one, then those ending in -2, -3 and so on.
        name = base::format("%s-%d", PlayerManager::kSetAside, copy);
    }
    // Only the owner may read the file, since the entries hold e-mail addresses and passwords.
    if (base::writeFileAtomically(folder + name, text, base::FileAccess::OwnerOnly)) {
        base::logError("players", base::format("cannot read the stored players; kept as %s%s", folder, name));
        return;
    }
    base::logError("players",
                   "cannot read the stored players, nor keep them as a file; kept in the settings");
    // There is one such key, so a later copy replaces an earlier one.
    engine::StoredSettings::getInstance().setString(PlayerManager::kSetAside, text);
}

auto hasId(int id) {
    return [id](const Player& player) { return player.player_id == id; };
}

}  // namespace

void PlayerManager::load() {
    players.clear();
    accountWithoutEntry_ = Player();
    // The text is kept as it was read, for `setLoadedDocumentAside` to use even after a `save` has
    // replaced it in the settings.
    const std::string text = loaded_ = engine::StoredSettings::getInstance().getString(kDocument);
    auto document = base::JsonDocument::parse(text);
    // Empty text means that nothing was stored yet, which is no damage. Entries rescued from a cut
    // document do not clear the flag.
    bool isDamaged = !text.empty() && !(document && (*document)[kDocument].isArray());
    if (!document) document = entriesBeforeTheCut(text);
    if (document) {
        for (const base::Json entry : (*document)[kDocument].elements()) {
            if (isWhole(entry)) {
                players.push_back(playerFromEntry(entry));
            } else if (entry.isObject() && holdsCredentials(entry)) {
                // Kept apart from `players`, so that the credentials survive although the entry's
                // id or chips cannot be relied on. Of several such entries the last stays.
                accountWithoutEntry_ = credentialsOf(entry);
            }
            // A whole entry with a mistyped member is still used, but the original text is set
            // aside, as the next `save` would write the default over that member.
            isDamaged = isDamaged || !isWhole(entry) || !isTypedAsWritten(entry);
        }
    }
    // Must come before the `save` below, which overwrites the stored text.
    if (isDamaged) setAside(text);

    if (players.empty()) {
        setUpDefaultPlayers();
        save();
    }
}

void PlayerManager::setLoadedDocumentAside() const {
    if (!loaded_.empty()) setAside(loaded_);
}

void PlayerManager::save() const {
    base::JsonArray entries;
    for (const Player& player : players) entries.add(entryFromPlayer(player));
    engine::StoredSettings::getInstance().setString(kDocument,
                                                    base::JsonObject().add(kDocument, entries).text());
}

void PlayerManager::setUpDefaultPlayers() {
    for (const auto& [name, occupation, id, balance, minBet, maxBet] : kRobots)
        players.emplace_back(name, occupation, id, id, balance, /*canTranslate=*/true, "", minBet, maxBet);
    const auto avatar = static_cast<int>(base::drawBelow(Player::kFreeAvatars));
    // Unlike the robots, the guest is not marked `can_translate`.
    players.emplace_back(Player::kDefaultName, "", Player::kGuestId, avatar, kGuestBalance);
}

Player PlayerManager::findAccount() const {
    // Robots, entries without an id and the guest are passed over. The search runs from the back,
    // so the account added last is found.
    const auto found = std::find_if(players.rbegin(), players.rend(), [](const Player& player) {
        return !player.can_translate && player.player_id != 0 && player.player_id != Player::kGuestId;
    });
    return found == players.rend() ? Player() : *found;
}

Player PlayerManager::findPlayer(int id) const {
    const auto found = std::find_if(players.rbegin(), players.rend(), hasId(id));
    return found == players.rend() ? Player() : *found;
}

void PlayerManager::replacePlayer(int id, Player player) {
    const auto found = std::ranges::find_if(players, hasId(id));
    // An unknown id changes nothing; the player is not added.
    if (found != players.end()) *found = std::move(player);
}

bool PlayerManager::hasFriend(int id) const {
    return std::ranges::any_of(friends, hasId(id));
}

void PlayerManager::removeRequest(int id) {
    std::erase_if(requests, hasId(id));
}

std::vector<Player> PlayerManager::sortedPlayers() const {
    std::vector<Player> sorted = players;
    // Sorting through reverse iterators puts the richest first, although `before` orders from the
    // poorest.
    std::sort(sorted.rbegin(), sorted.rend(), Player::before);
    return sorted;
}

std::vector<Player> PlayerManager::getNearestPlayers(int id, int count) const {
    std::vector<Player> nearest;
    const auto takeThoseBeyond = [&](auto first, auto last) {
        // Starts at the player with that id and walks away from it until `count` are taken in all;
        // an unknown id yields none.
        for (auto next = std::find_if(first, last, hasId(id)); next != last && std::ssize(nearest) < count;
             ++next)
            if (next->player_id != id) nearest.push_back(*next);
    };
    const std::vector<Player> richestFirst = sortedPlayers();
    // Richer players come first, from the nearest up, and poorer ones fill the places left. With
    // chips of 10, 20, 30 and 40, asking for three around the player with 30 gives 40, 20, 10.
    takeThoseBeyond(richestFirst.rbegin(), richestFirst.rend());
    takeThoseBeyond(richestFirst.begin(), richestFirst.end());
    return nearest;
}

}  // namespace sanvoria
