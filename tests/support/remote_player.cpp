/*
 * Plays a seat by sending requests to the services and reading the documents they answer with. The
 * constructor signs up, logs in and keeps the token that later requests carry. `turnOf` turns a
 * table document into the request its phase awaits; `move` fetches the document, checks the pace
 * and sends that request through `act`. Table requests go to `table_`, so `watch` or `sit` has to
 * come before them.
 */
#include "support/remote_player.h"

#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/time_stamp.h"
#include "rules/poker_master.h"
#include "service/api/user_document.h"

namespace support {
namespace {

using base::JsonObject;
using service::Phase;
using service::Progress;

// Limits how often `step` fetches the table. A turn may therefore come about this much later than
// the pace says.
constexpr double kSecondsBetweenLooks = 0.5;

JsonObject portraitOf(const std::string& name) {
    return service::portraitDocument({.name = name, .avatarIndex = 7});
}

poker::CardList cardsOf(base::Json seat) {
    poker::CardList cards;
    for (const base::Json card : seat["cards"].elements()) cards.push_back(card.asInt());
    return cards;
}

// Without a seat the result is an empty value, which `turnOf` recognises by `exists` and `cardsOf`
// turns into no cards.
base::Json seatOf(service::UserId user, base::Json table) {
    for (const base::Json seat : table["chinese_poker_player_sessions"].elements()) {
        if (seat["user_id"].asInt() == user) return seat;
    }
    return {};
}

JsonObject arrangementBody(const poker::CardList& cards, poker::NaturalType natural) {
    return JsonObject().add("declare_natural_type", natural).add("cards", cards);
}

}  // namespace

std::optional<Turn> turnOf(service::UserId user, base::Json table) {
    const base::Json seat = seatOf(user, table);
    if (!seat.exists()) return std::nullopt;
    const auto phase = static_cast<Phase>(table["state"].asInt());
    const auto progress = static_cast<Progress>(seat["state"].asInt());
    const poker::TableScheme scheme(table["table_scheme_id"].asInt());

    if (phase == Phase::WAIT_BET && progress == Progress::NoAction) {
        const bool isBanker = seat["position"].asInt() == table["banker_position"].asInt();
        // The banker stakes nothing against himself. With `banker_position` 2, the player at
        // position 2 sends 0 and one at position 3 sends the scheme's `minBet`.
        return Turn{"confirm-bet", JsonObject().add("bet", isBanker ? 0 : scheme.minBet)};
    }
    if (phase == Phase::SET_UP_CARD && progress != Progress::CardsSetUp) {
        poker::CardList cards = cardsOf(seat);
        // Reorders the cards in place, by the ranking of this table's scheme, so the same cards
        // can be laid differently at another table.
        poker::PokerMaster(scheme.ranking()).makeCards(cards);
        return Turn{"set-up-cards", arrangementBody(cards, poker::NaturalType::NO_NATURAL)};
    }
    // Progress plays no part here: a seated player is asked to settle for as long as the phase
    // lasts.
    if (phase == Phase::CLOSE_BANKER) return Turn{"settle-amount"};
    return std::nullopt;
}

JsonObject signUpBody(const std::string& name, service::Chips chips, std::string_view key) {
    return portraitOf(name)
        .add("occupation", "")
        .add("balance", chips)
        .add("password", kPassword)
        .add("key", key);
}

JsonObject logInBody(const std::string& email, std::string_view password, std::string_view key) {
    return JsonObject().add("email", email).add("password", password).add("key", key);
}

RemotePlayer::RemotePlayer(LocalServices& services, std::string name, service::Chips chips)
    : services_(services), name_(std::move(name)) {
    // The order matters: the log-in needs the e-mail address that the sign-up answers with, and
    // adding chips comes after the token is there.
    const Answer account = post("sign-up", signUpBody(name_, chips));
    id_ = account["id"].asInt();
    token_ = post("log-in", logInBody(account["email"].asString()))["token"].asString();
    // An ASSERT cannot be used in a constructor, so a failed sign-up marks the test as failed and
    // the code runs on.
    EXPECT_FALSE(token_.empty()) << name_ << " could not sign up: " << account["error"].asString();

    // Only a shortfall is made up. If 3000 are asked for and the account starts with 1000, 2000
    // are added; a higher balance is left as it is.
    const service::Chips missing = chips - account["balance"].asInt64();
    if (missing > 0) post("users/add-chips", JsonObject().add("amount", missing));
    // The services hold a plain pointer to this object, which the destructor takes out again. That
    // is why they have to outlive him.
    services_.players_.push_back(this);
}

RemotePlayer::~RemotePlayer() {
    std::erase(services_.players_, this);
}

RemotePlayer::Answer RemotePlayer::post(std::string_view path, const JsonObject& body) {
    return services_.post(path, body.text(), token_);
}

int RemotePlayer::askFriendship(service::UserId other) {
    return post("friends/request", JsonObject().add("to_user_id", other)).status;
}

int RemotePlayer::acceptFriendship(service::UserId asker) {
    return post("friends/accept", JsonObject().add("from_user_id", asker)).status;
}

int RemotePlayer::publishScore(int board, int city, service::Chips score, bool overwrite) {
    return post("score", portraitOf(name_)
                             .add("score", score)
                             .add("password", base::settings::kLeaderboardPassword)
                             .add("game_id", board)
                             .add("table_scheme_id", city)
                             .add("player_signature", std::to_string(id_) + '_')
                             .add("overwrite", overwrite))
        .status;
}

// Only asks; `table_` stays as it was until `watch` or `sit`.
service::TableId RemotePlayer::findTable(int schemeId) {
    return post("chinese-poker-games/get-id", JsonObject().add("table_scheme_id", schemeId))["game_id"]
        .asInt();
}

int RemotePlayer::watch(service::TableId table) {
    table_ = table;
    return act("enter");
}

int RemotePlayer::sit(service::TableId table, int position) {
    // Set before the request because `act` reads it. It stays set even when the seat is refused.
    table_ = table;
    return act("sit", JsonObject().add("position", position));
}

int RemotePlayer::bet(service::Chips amount) {
    return act("confirm-bet", JsonObject().add("bet", amount));
}

int RemotePlayer::arrange(const poker::CardList& cards, poker::NaturalType natural) {
    return act("set-up-cards", arrangementBody(cards, natural));
}

int RemotePlayer::act(std::string_view name, JsonObject body) {
    // `body` is a copy, so adding the id leaves the caller's object alone.
    return post("chinese-poker-games/" + std::string(name), body.add("game_id", table_)).status;
}

RemotePlayer::Answer RemotePlayer::table() {
    return post("chinese-poker-games/get-game", JsonObject().add("game_id", table_).add("need_run", false));
}

Phase RemotePlayer::phase() {
    return static_cast<Phase>(table()["state"].asInt());
}

poker::CardList RemotePlayer::cards() {
    return cardsOf(seatOf(id_, table().root()));
}

void RemotePlayer::step() {
    if (!pace_ || base::now() - lookedAt_ < kSecondsBetweenLooks) return;
    // Noted before the move, so a look that finds nothing to do also starts a new interval.
    lookedAt_ = base::now();
    move(*pace_);
}

void RemotePlayer::move(Pace pace) {
    const Answer document = table();
    const std::optional<Turn> turn = turnOf(id_, document.root());
    if (!turn) return;
    const auto phase = static_cast<Phase>(document["state"].asInt());
    // Besides betting and arranging, `turnOf` only gives a turn for settling, so the last case
    // needs no test of its own.
    const double wait = phase == Phase::WAIT_BET      ? pace.bet
                        : phase == Phase::SET_UP_CARD ? pace.arrange
                                                      : pace.settle;
    // Counted from the phase's start, not from his first look. With a bet pace of 3, a look at 2.6
    // seconds does nothing and one at 3.1 bets; `takeTurn` passes zeros and so does not wait.
    const double elapsed =
        base::now() - base::parseTimeStamp(document["state_changed_at"].asString()).value();
    if (elapsed < wait) return;
    EXPECT_EQ(act(turn->action, turn->body), 200) << turn->action;
}

}  // namespace support
