#include "support/remote_player.h"

#include <gtest/gtest.h>

#include "base/build_settings.h"
#include "base/clock.h"
#include "base/time_stamp.h"
#include "rules/poker_master.h"
#include "service/api/user_document.h"

namespace support {
namespace {

using base::JsonObject;
using service::Phase;
using service::Progress;

constexpr double kSecondsBetweenLooks = 0.5;

JsonObject portraitOf(const std::string& name) {
    return service::portraitDocument({.name = name, .avatarIndex = 7});
}

poker::CardList cardsOf(base::Json seat) {
    poker::CardList cards;
    for (const base::Json card : seat["cards"].elements()) cards.push_back(card.asInt());
    return cards;
}

}  // namespace

RemotePlayer::RemotePlayer(LocalServices& services, std::string name, service::Chips chips)
    : services_(services), name_(std::move(name)) {
    const auto withSecrets = [](JsonObject body) {
        return body.add("password", kPassword).add("key", base::settings::kWebApiKey);
    };
    const Answer account =
        post("sign-up", withSecrets(portraitOf(name_).add("occupation", "").add("balance", chips)));
    id_ = account["id"].asInt();
    token_ = post("log-in", withSecrets(JsonObject().add("email", account["email"].asString())))["token"]
                 .asString();
    EXPECT_FALSE(token_.empty()) << name_ << " could not sign up: " << account["error"].asString();

    const service::Chips missing = chips - account["balance"].asInt64();
    if (missing > 0) post("users/add-chips", JsonObject().add("amount", missing));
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

service::TableId RemotePlayer::findTable(int schemeId) {
    return post("chinese-poker-games/get-id", JsonObject().add("table_scheme_id", schemeId))["game_id"]
        .asInt();
}

int RemotePlayer::sit(service::TableId table, int position) {
    watch(table);
    return act("sit", JsonObject().add("position", position));
}

int RemotePlayer::bet(service::Chips amount) {
    return act("confirm-bet", JsonObject().add("bet", amount));
}

int RemotePlayer::arrange(const poker::CardList& cards, poker::NaturalType natural) {
    return act("set-up-cards", JsonObject().add("declare_natural_type", natural).add("cards", cards));
}

int RemotePlayer::act(std::string_view name, JsonObject body) {
    return post("chinese-poker-games/" + std::string(name), body.add("game_id", table_)).status;
}

RemotePlayer::Answer RemotePlayer::table() {
    return post("chinese-poker-games/get-game", JsonObject().add("game_id", table_).add("need_run", false));
}

Phase RemotePlayer::phase() {
    return static_cast<Phase>(table()["state"].asInt());
}

poker::CardList RemotePlayer::cards() {
    return cardsOf(seatIn(table()));
}

void RemotePlayer::step() {
    if (!pace_ || base::now() - lookedAt_ < kSecondsBetweenLooks) return;
    lookedAt_ = base::now();
    move(*pace_);
}

void RemotePlayer::move(Pace pace) {
    const Answer document = table();
    const base::Json seat = seatIn(document);
    if (!seat.exists()) return;

    const auto phase = static_cast<Phase>(document["state"].asInt());
    const auto progress = static_cast<Progress>(seat["state"].asInt());
    const poker::TableScheme scheme(document["table_scheme_id"].asInt());
    const double elapsed =
        base::now() - base::parseTimeStamp(document["state_changed_at"].asString()).value();

    if (phase == Phase::WaitBet && progress == Progress::NoAction && elapsed >= pace.bet) {
        const bool isBanker = seat["position"].asInt() == document["banker_position"].asInt();
        EXPECT_EQ(bet(isBanker ? 0 : scheme.minBet), 200);
    } else if (phase == Phase::SetUpCard && progress != Progress::CardsSetUp && elapsed >= pace.arrange) {
        poker::CardList cards = cardsOf(seat);
        poker::PokerMaster(scheme.ranking()).makeCards(cards);
        EXPECT_EQ(arrange(cards), 200);
    } else if (phase == Phase::CloseBanker && elapsed >= pace.settle) {
        EXPECT_EQ(settle(), 200);
    }
}

base::Json RemotePlayer::seatIn(const Answer& table) const {
    for (std::size_t position = 0; position < service::kSeatCount; ++position) {
        if (seatAt(table, position)["user_id"].asInt() == id_) return seatAt(table, position);
    }
    return {};
}

}  // namespace support
