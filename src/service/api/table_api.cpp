/*
 * Connects the paths of the lobby, the play and the chat to `CardRoom`, `Table` and `Chat`, and
 * keeps long-polls waiting until there is news. Most handlers read their arguments, call the room
 * or the table and return at once. A long-poll instead goes through `holdPoll`: it is answered
 * directly if the caller's copy is out of date, and otherwise rests in `polls_`. From there
 * `releasePolls`, `hurry` or a newer poll that displaces it takes it out, and `answer` then writes
 * the table as it stands at that moment. `releasePolls` has to be called again and again, or polls
 * would outlast their deadlines.
 */
#include "service/api/table_api.h"

#include "base/time_stamp.h"
#include "service/api/table_document.h"
#include "service/limits.h"
#include "service/refusal_log.h"
#include "service/whole_seconds.h"

namespace service {
namespace {

using enum Access;

constexpr Bounds kSchemes{0, poker::TableScheme::kCount - 1};
constexpr Bounds kAmounts{0, std::numeric_limits<Chips>::max()};
constexpr Bounds kNaturals{0, static_cast<int>(poker::NaturalType::THIRTEEN_UNIQUE_CARDS_SAME_SUIT)};
constexpr Bounds kPollSeconds{1, kLongestPollSeconds};
constexpr Bounds kStampBytes{0, 32};
constexpr Bounds kChatBytes{1, 500};

std::string gamePath(std::string_view name) {
    return "chinese-poker-games/" + std::string(name);
}

// Joins the list and the single id, either of which may be absent. The limit is checked on the
// list alone, so the result holds at most `kMostExceptedTables` + 1 ids.
std::vector<TableId> exceptedTables(const Call& call) {
    std::vector<TableId> ids;
    if (call.has("except_game_ids")) ids = call.int32s("except_game_ids");
    require(ids.size() <= kMostExceptedTables, Fault::Invalid, "except_game_ids: too many");
    if (call.has("except_game_id")) ids.push_back(call.int32("except_game_id"));
    return ids;
}

/// The `updatedAt()` of the caller's copy of the table, as far as his long-poll tells; 0 for an older one.
std::int64_t knownStamp(const Call& call, const Table& table) {
    // A caller who sends no "updated_at" is judged by the phase alone: if it matches, he counts as
    // knowing the table as it stands now, and hears only of later changes.
    const bool knowsPhase = call.int32("state") == static_cast<int>(table.phase());
    if (!call.has("updated_at")) return knowsPhase ? table.updatedAt() : 0;
    const auto stamp = base::parseTimeStamp(call.text("updated_at", kStampBytes));
    require(stamp.has_value(), Fault::Invalid, "updated_at: expected a time stamp");
    return *stamp;
}

}  // namespace

TableApi::TableApi(CardRoom& room, Chat& chat) : room_(room), chat_(chat), openings_(kTableOpenings) {}

// The handlers capture `this`, so this object must outlive the router's use of them.
void TableApi::addRoutes(Router& router) {
    addLobbyRoutes(router);
    addPlayRoutes(router);
    addChatRoutes(router);

    for (const std::string_view name : {"enter", "get-game"}) {
        router.query(gamePath(name), Members, [this](const Call& call) {
            return show(room_.look(call.caller, call.int32("game_id"), base::now()), call.caller);
        });
    }
    // Only this path needs `deferred`, since its reply may come long after the handler has
    // returned.
    router.deferred(gamePath("get"), Members, std::bind_front(&TableApi::holdPoll, this));
}

void TableApi::addLobbyRoutes(Router& router) {
    router.query(gamePath("get-time"), Members, [](const Call&) {
        return base::JsonObject().add("time", base::formatTimeStamp(nowInWholeSeconds()));
    });
    router.query(gamePath("get-id"), Members, [this](const Call& call) {
        const int scheme = call.int32("table_scheme_id", kSchemes);
        const std::vector<TableId> excepted = exceptedTables(call);
        TableId id = room_.choose(call.caller, scheme, excepted);
        // An id of 0 stands for no table chosen. The limiter is asked only then, and before
        // `open`, so a refused caller leaves no new table behind and joining an existing one costs
        // him nothing. It counts by user id, not by address, so players behind one address do not
        // use up each other's share.
        if (id == 0) {
            // Within the process itself there is no address, and no limit either.
            openings_.admitOrRefuse(call.peer.empty() ? "" : std::to_string(call.caller), "new tables");
            id = room_.open(scheme);
        }
        return base::JsonObject().add("game_id", id);
    });
    router.query(gamePath("index"), Members, [this](const Call& call) {
        base::JsonArray list;
        for (const Table* table : room_.runningTables(call.int32("table_scheme_id", kSchemes))) {
            list.add(lobbyEntry(*table));
        }
        return list;
    });
}

void TableApi::addPlayRoutes(Router& router) {
    router.command(gamePath("sit"), Members, [this](const Call& call) {
        room_.sit(call.caller, call.int32("game_id"), call.int32("position"));
    });
    router.command(gamePath("quit"), Members,
                   [this](const Call& call) { room_.quit(call.caller, call.int32("game_id")); });
    router.command(gamePath("adjust-balance"), Members, [this](const Call& call) {
        tableOf(call).adjustChips(call.caller, call.int64("balance", kAmounts));
    });
    router.command(gamePath("confirm-bet"), Members,
                   [this](const Call& call) { tableOf(call).bet(call.caller, call.int64("bet", kAmounts)); });
    router.command(gamePath("set-up-cards"), Members, [this](const Call& call) {
        // The number is requested within `kNaturals` before the cast, because the cast itself
        // checks nothing.
        const auto natural = static_cast<poker::NaturalType>(call.int32("declare_natural_type", kNaturals));
        tableOf(call).arrange(call.caller, {call.int32s("cards"), natural});
    });
    router.command(gamePath("settle-amount"), Members,
                   [this](const Call& call) { tableOf(call).settle(call.caller); });
}

void TableApi::addChatRoutes(Router& router) {
    // Only somebody who has entered the table speaks there.
    router.command(gamePath("send-message"), Members, [this](const Call& call) {
        const std::string line = call.text("message", kChatBytes);
        const TableId id = tableOf(call).id();
        require(room_.isAt(call.caller, id), Fault::Forbidden, "enter the table first");
        chat_.say(id, call.caller, line);
    });
    router.query("messages", Members, [this](const Call& call) {
        base::JsonArray history;
        for (const ChatLine& line : chat_.history(tableOf(call).id())) {
            history.add(
                base::JsonObject()
                    .add("sent_at", base::formatTimeStamp(line.sentAt))
                    .add("message", line.text)
                    .add("user", base::JsonObject().add("id", line.sender).add("name", line.senderName)));
        }
        return history;
    });
}

void TableApi::holdPoll(const Call& call, const Reply& reply) {
    const TableId id = call.int32("game_id");
    // With a clock of 1000 and a "timeout" of 5 the poll is due at 1005.
    const double deadline = base::now() + call.int32("timeout", kPollSeconds);
    const Table& table = room_.look(call.caller, id, deadline);
    HeldPoll poll{id, call.caller, knownStamp(call, table), deadline, call.request, reply};
    // Any difference counts, not only a newer stamp. If the caller names 700 and the table is at
    // 705, he is answered now; at 700 he waits. The 0 from `knownStamp` is answered at once in the
    // same way, unless the table's own stamp is 0.
    if (poll.knownStamp != table.updatedAt()) return answer(poll);
    // `hold` hands back the polls that had to give way. They are no longer in `polls_`, so unless
    // they are answered here their peers would get no reply.
    for (const HeldPoll& pushedOut : polls_.hold(std::move(poll))) {
        logRefusal(call.peer, "long-poll answered early, beyond those an account may hold");
        answer(pushedOut);
    }
}

void TableApi::releasePolls(double now) {
    // Taken out first, since an answer may bring the next poll at once.
    std::vector<HeldPoll> ready;
    // A poll is also released when its table no longer exists; `answer` then replies that there is
    // no such table.
    for (const TableId id : room_.visited()) {
        const Table* table = room_.find(id);
        std::ranges::move(
            polls_.takeFrom(
                id, [&](const HeldPoll& poll) { return !table || table->updatedAt() != poll.knownStamp; }),
            std::back_inserter(ready));
    }
    // Runs after the tables' pass, which has already removed its polls, so a poll that is both
    // changed and due is answered once.
    std::ranges::move(polls_.takeDue(now), std::back_inserter(ready));
    for (const HeldPoll& poll : ready) answer(poll);
}

void TableApi::hurry(std::uint64_t request) {
    // Does nothing if the poll has been answered in the meantime, so a late call is no error.
    if (const std::optional<HeldPoll> poll = polls_.takeRequest(request)) answer(*poll);
}

void TableApi::answer(const HeldPoll& poll) {
    replyWith(poll.reply, [&] {
        // The poll holds an id rather than a pointer, because its table may have gone while it
        // waited. `replyWith` turns the refusal below into an error reply; thrown from here, it
        // would stop `releasePolls` before the remaining polls.
        const Table* shown = room_.find(poll.table);
        require(shown != nullptr, Fault::NotFound, "no such table");
        return show(*shown, poll.viewer);
    });
}

base::JsonText TableApi::show(const Table& table, UserId viewer) {
    // Every table document sent by this class is made here, so none goes out without its stamp
    // being reserved first.
    room_.reserveStamp(table);
    return tableDocument(table, viewer);
}

}  // namespace service
