#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/build_settings.h"
#include "service/tables/table.h"
#include "support/local_services.h"

namespace support {

inline constexpr std::string_view kPassword = "a secret of mine";

base::JsonObject signUpBody(const std::string& name, service::Chips chips = 3000,
                            std::string_view key = base::settings::kWebApiKey);
base::JsonObject logInBody(const std::string& email, std::string_view password = kPassword,
                           std::string_view key = base::settings::kWebApiKey);

/// A table request, short of the table's id.
struct Turn {
    std::string action;
    base::JsonObject body;
};

/// What a table document awaits of that user: the least bet, the arranger's arrangement, or settling.
std::optional<Turn> turnOf(service::UserId user, base::Json table);

/// Seconds into each phase at which somebody who plays along acts. The defaults are a real client's, slow
/// enough for a watching one to see every phase.
struct Pace {
    double bet = 3;
    double arrange = 25;
    double settle = 12;
};

/// Somebody else, who has signed up and talks to the services directly. He must end before they do. His
/// actions give the answer's status.
class RemotePlayer {
public:
    using Answer = LocalServices::Answer;

    explicit RemotePlayer(LocalServices& services, std::string name = "Remote", service::Chips chips = 3000);
    ~RemotePlayer();
    RemotePlayer(const RemotePlayer&) = delete;
    RemotePlayer& operator=(const RemotePlayer&) = delete;

    service::UserId id() const { return id_; }
    const std::string& token() const { return token_; }
    /// His own user object.
    Answer user() { return post("users/" + std::to_string(id_)); }
    service::Chips balance() { return user()["balance"].asInt64(); }

    /// Any request with his token.
    Answer post(std::string_view path, const base::JsonObject& body = {});

    int askFriendship(service::UserId other);
    int acceptFriendship(service::UserId asker);
    int publishScore(int board, int city, service::Chips score, bool overwrite = false);

    /// The table that the services would send him to.
    service::TableId findTable(int schemeId = 0);
    /// Enters the table as an onlooker, and makes it the table that everything below is about; so does
    /// `sit`. Gives the answer's status.
    int watch(service::TableId table);
    int sit(service::TableId table, int position);
    int bet(service::Chips amount);
    int arrange(const poker::CardList& cards, poker::NaturalType natural = poker::NaturalType::NO_NATURAL);
    int settle() { return act("settle-amount"); }
    int quit() { return act("quit"); }
    int say(std::string_view line) { return act("send-message", base::JsonObject().add("message", line)); }
    /// Any table request, such as "adjust-balance"; the table's id is added to the body.
    int act(std::string_view name, base::JsonObject body = {});

    /// The table document as he sees it.
    Answer table();
    service::Phase phase();
    /// His cards; none before the deal or without a seat.
    poker::CardList cards();

    /// Does at once what the table awaits of him.
    void takeTurn() { move({0, 0, 0}); }
    /// From now on he takes his turns by himself, in `LocalServices::step`.
    void playAlong(Pace pace = {}) { pace_ = pace; }
    void fallSilent() { pace_.reset(); }

private:
    friend class LocalServices;

    void step();
    void move(Pace pace);

    LocalServices& services_;
    std::string name_;
    service::UserId id_ = 0;
    std::string token_;
    service::TableId table_ = 0;
    std::optional<Pace> pace_;
    double lookedAt_ = 0;
};

/// The seat entry at that position of a table document.
inline base::Json seatAt(const LocalServices::Answer& table, std::size_t position) {
    return table["chinese_poker_player_sessions"].at(position);
}

}  // namespace support
