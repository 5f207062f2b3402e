/*
 * Turns a table's record into JSON text and back. Small functions write it from the inside out:
 * cards into an arrangement, that into a hand, the hand into a seat, the seats into the record.
 * Reading follows the same nesting through one Reader, which does not stop at a bad value but
 * lowers a flag and goes on, so that the record is first built and then kept or refused as a
 * whole. The keys are spelled out once for each direction and have to agree.
 */
#include "service/tables/table_record.h"

#include <limits>
#include <type_traits>

#include "base/json.h"
#include "base/json_writer.h"
#include "rules/arrangement.h"

namespace service {
namespace {

/// The rest is the account's alone, which a new start asks for. Records of earlier versions also carry it.
base::JsonText userText(const User& user) {
    // Reader::user picks its fields by the same audience, so what is written here is what is asked
    // for there.
    base::JsonObject text;
    forEachField(
        [&](std::string_view name, Audience audience, const auto& field) {
            if (audience == Audience::Table) text.add(name, field);
        },
        user);
    return text;
}

base::JsonText arrangementText(const Arrangement& arrangement) {
    return base::JsonObject().add("cards", arrangement.cards).add("natural", arrangement.natural);
}

base::JsonText seatText(const Seat& seat) {
    const Hand& hand = seat.hand;
    const base::JsonObject handText = base::JsonObject()
                                          .add("progress", hand.progress)
                                          .add("bet", hand.bet)
                                          .add("arrangement", arrangementText(hand.arrangement))
                                          .add("mis_set", hand.misSet)
                                          .add("points", std::vector(hand.points.begin(), hand.points.end()))
                                          .add("won", hand.won)
                                          .add("settled", hand.settled)
                                          .add("heard_from", hand.heardFrom);
    // An empty waiting or last_accepted is written as null, which the reader turns back into none.
    return base::JsonObject()
        .add("user", userText(seat.user))
        .add("chips", seat.chips)
        .add("buy_in", seat.buyIn)
        .add("hand", handText)
        .add("waiting", seat.waiting ? userText(*seat.waiting) : nullptr)
        .add("leaving", seat.leaving)
        .add("last_accepted", seat.lastAccepted ? arrangementText(*seat.lastAccepted) : nullptr);
}

base::JsonText seatsText(const Seats& seats) {
    base::JsonArray list;
    for (const Seat& seat : seats) list.add(seatText(seat));
    return list;
}

/// Takes values out of a record, and remembers whether any was missing or out of its range.
class Reader {
public:
    bool isWhole() const { return isWhole_; }

    // A value that fails still comes back, cast, because only the flag tells of it; nothing read
    // may be used before isWhole has been asked.
    template <class Number>
    Number number(base::Json value, Number least, Number most) {
        // The comparison comes before the cast, so a card of 256 fails against 0xff instead of
        // being narrowed to some other code.
        check(value.isInt64() && value.asInt64() >= least && value.asInt64() <= most);
        return static_cast<Number>(value.asInt64());
    }
    // Accepts every number from least to most, so the two have to be the ends of the enum, with no
    // gaps between them. An enumerator added beyond an end needs a new bound at the call.
    template <class Enum>
    Enum numbered(base::Json value, Enum least, Enum most) {
        return static_cast<Enum>(number(value, static_cast<int>(least), static_cast<int>(most)));
    }
    Chips chips(base::Json value) { return number(value, Chips{0}, std::numeric_limits<Chips>::max()); }
    bool flag(base::Json value) {
        check(value.isBool());
        return value.asBool();
    }
    double seconds(base::Json value) {
        check(value.isNumber() && value.asDouble() >= 0);
        return value.asDouble();
    }
    // A missing value counts as none here and leaves the record whole, unlike one that is there
    // but negative or no number.
    std::optional<double> maybeSeconds(base::Json value) {
        if (!value.exists() || value.isNull()) return std::nullopt;
        return seconds(value);
    }
    std::string text(base::Json value) {
        check(value.isString());
        return value.asString();
    }

    // Fields outside the table's audience keep their defaults and do not count as missing. The
    // others are strings or numbers, and a number has to lie between zero and its type's greatest
    // value.
    User user(base::Json value) {
        User user;
        forEachField(
            [&](std::string_view name, Audience audience, auto& field) {
                if (audience != Audience::Table) return;
                using Field = std::remove_reference_t<decltype(field)>;
                if constexpr (std::is_same_v<Field, std::string>) {
                    field = text(value[name]);
                } else {
                    field = number(value[name], Field{0}, std::numeric_limits<Field>::max());
                }
            },
            user);
        return user;
    }

    std::optional<User> maybeUser(base::Json value) {
        if (value.isNull()) return std::nullopt;
        return user(value);
    }

    Arrangement arrangement(base::Json value) {
        Arrangement arrangement{.natural = numbered(value["natural"], poker::NaturalType::NO_NATURAL,
                                                    poker::NaturalType::THIRTEEN_UNIQUE_CARDS_SAME_SUIT)};
        const base::Json cards = value["cards"];
        // Only the upper bound is checked; a shorter or empty list passes.
        check(cards.isArray() && cards.size() <= poker::kArrangementSize);
        for (const base::Json card : cards.elements()) {
            arrangement.cards.push_back(number(card, poker::CardCode{0}, poker::CardCode{0xff}));
            // The range above only keeps the code within 0xff, and not every number in it need be
            // a card.
            check(poker::isCardCode(arrangement.cards.back()));
        }
        return arrangement;
    }

    std::optional<Arrangement> maybeArrangement(base::Json value) {
        if (value.isNull()) return std::nullopt;
        return arrangement(value);
    }

    Hand hand(base::Json value) {
        Hand hand{.progress = numbered(value["progress"], Progress::NoAction, Progress::CardsSetUp),
                  .bet = chips(value["bet"]),
                  .arrangement = arrangement(value["arrangement"]),
                  .misSet = flag(value["mis_set"])};
        const base::Json points = value["points"];
        // The loop runs over the hand's rows and not the text's, so a list of another length fails
        // here without changing how many are filled.
        check(points.size() == hand.points.size());
        for (std::size_t row = 0; row < hand.points.size(); ++row)
            hand.points[row] =
                number(points.at(row), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        // Winnings may be negative, so the bounds are the whole type's and not those of chips,
        // which start at zero.
        hand.won = number(value["won"], std::numeric_limits<Chips>::min(), std::numeric_limits<Chips>::max());
        hand.settled = flag(value["settled"]);
        hand.heardFrom = flag(value["heard_from"]);
        return hand;
    }

    Seats seats(base::Json value) {
        Seats seats;
        check(value.isArray() && value.size() == seats.size());
        for (std::size_t position = 0; position < seats.size(); ++position) {
            const base::Json seat = value.at(position);
            seats[position] = {.user = user(seat["user"]),
                               .chips = chips(seat["chips"]),
                               .buyIn = chips(seat["buy_in"]),
                               .hand = hand(seat["hand"]),
                               .waiting = maybeUser(seat["waiting"]),
                               .leaving = flag(seat["leaving"]),
                               .lastAccepted = maybeArrangement(seat["last_accepted"])};
        }
        return seats;
    }

private:
    // Once lowered, the flag stays down: a right value after a wrong one gives false && true,
    // which is false.
    void check(bool isRight) { isWhole_ = isWhole_ && isRight; }

    bool isWhole_ = true;
};

}  // namespace

// Enums are read back as numbers, so renumbering the phases, the progress or the natural types
// changes what stored records mean.
std::string writeRecord(const Table::Record& record) {
    return base::JsonObject()
        .add("phase", record.phase)
        .add("deal", record.dealIndex)
        .add("seconds_left", record.secondsLeft)
        .add("written_at", record.writtenAt ? base::JsonText(*record.writtenAt) : nullptr)
        .add("updated_at", record.updatedAt)
        .add("seats", seatsText(record.seats))
        .add("scored_seats", seatsText(record.scoredSeats))
        .text();
}

std::optional<Table::Record> readRecord(std::string_view text) {
    const std::optional<base::JsonDocument> document = base::JsonDocument::parseObject(text);
    if (!document) return std::nullopt;
    Reader read;
    const Table::Record record{
        .phase = read.numbered((*document)["phase"], Phase::WAIT_PLAYER, Phase::CLOSE_BANKER),
        .dealIndex = read.number((*document)["deal"], 0, kDealsPerGame - 1),
        .secondsLeft = read.seconds((*document)["seconds_left"]),
        .writtenAt = read.maybeSeconds((*document)["written_at"]),
        .updatedAt =
            read.number((*document)["updated_at"], std::int64_t{0}, std::numeric_limits<std::int64_t>::max()),
        .seats = read.seats((*document)["seats"]),
        .scoredSeats = read.seats((*document)["scored_seats"])};
    // Asked after the last read, since before that the flag speaks for only part of the record.
    if (!read.isWhole()) return std::nullopt;
    return record;
}

}  // namespace service
