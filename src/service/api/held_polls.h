#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "service/accounts/user.h"
#include "service/api/exchange.h"
#include "service/tables/table.h"

namespace service {

/// A long-poll that waits for its table to change, or for its time to be up.
struct HeldPoll {
    TableId table;
    UserId viewer;
    std::int64_t knownStamp;  ///< The `updatedAt()` of the viewer's copy.
    double deadline;
    std::uint64_t request;  ///< As the connection named it; 0 for none.
    Reply reply;
};

/// The long-polls held, found by table, by account, by request and by deadline. Each account holds at most
/// `mostPerViewer`. For one thread at a time.
class HeldPolls {
public:
    explicit HeldPolls(std::size_t mostPerViewer) : mostPerViewer_(mostPerViewer) {}

    /// Gives back the viewer's oldest polls that it pushes over his limit, to be answered at once.
    std::vector<HeldPoll> hold(HeldPoll poll);

    /// The table's polls that `isReady`.
    std::vector<HeldPoll> takeFrom(TableId table, const std::function<bool(const HeldPoll&)>& isReady);
    /// Those whose deadline is not after `now`.
    std::vector<HeldPoll> takeDue(double now);
    std::optional<HeldPoll> takeRequest(std::uint64_t request);

    bool holds(std::uint64_t request) const { return byRequest_.contains(request); }
    std::size_t size() const { return polls_.size(); }

private:
    HeldPoll take(std::uint64_t number);

    std::size_t mostPerViewer_;
    std::uint64_t held_ = 0;
    std::map<std::uint64_t, HeldPoll> polls_;  ///< By their number, the oldest first.
    std::unordered_map<TableId, std::set<std::uint64_t>> byTable_;
    std::unordered_map<UserId, std::set<std::uint64_t>> byViewer_;
    std::unordered_map<std::uint64_t, std::uint64_t> byRequest_;
    std::set<std::pair<double, std::uint64_t>> byDeadline_;
};

}  // namespace service
