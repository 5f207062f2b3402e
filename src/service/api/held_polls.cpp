/*
 * Keeps each held poll once, under a rising number, and files that number in indexes by table,
 * viewer, request and deadline. `hold` fills them all, and every removal goes through `take`,
 * which clears them all, so the indexes never name a poll that has gone.
 */
#include "service/api/held_polls.h"

namespace service {
namespace {

template <class Key>
void forget(std::unordered_map<Key, std::set<std::uint64_t>>& index, const Key& key, std::uint64_t number) {
    const auto found = index.find(key);
    if (found == index.end()) return;
    found->second.erase(number);
    // An empty set is dropped with its key, so a caller must not go on using a reference or
    // iterator to it.
    if (found->second.empty()) index.erase(found);
}

}  // namespace

std::vector<HeldPoll> HeldPolls::hold(HeldPoll poll) {
    const std::uint64_t number = ++held_;
    byTable_[poll.table].insert(number);
    std::set<std::uint64_t>& viewers = byViewer_[poll.viewer];
    viewers.insert(number);
    // Request 0 means none and is not indexed, so polls without a request do not overwrite one
    // another.
    if (poll.request) byRequest_[poll.request] = number;
    byDeadline_.emplace(poll.deadline, number);
    std::vector<std::uint64_t> beyond;
    // Numbers rise with age of arrival, so the set starts with the oldest. With a limit of 2 and
    // polls 4, 7 and 9, only 4 is picked, as 3 - 1 is no longer above 2.
    for (auto oldest = viewers.begin(); viewers.size() - beyond.size() > mostPerViewer_; ++oldest)
        beyond.push_back(*oldest);
    // The poll is moved only after the indexes have read its fields, and stored before `take` may
    // look it up.
    polls_.emplace(number, std::move(poll));

    std::vector<HeldPoll> pushedOut;
    for (const std::uint64_t old : beyond) pushedOut.push_back(take(old));
    return pushedOut;
}

std::vector<HeldPoll> HeldPolls::takeFrom(TableId table,
                                          const std::function<bool(const HeldPoll&)>& isReady) {
    std::vector<HeldPoll> ready;
    const auto found = byTable_.find(table);
    if (found == byTable_.end()) return ready;
    // Collected first, because `take` erases from the set being walked and may remove the set
    // itself.
    std::vector<std::uint64_t> numbers;
    for (const std::uint64_t number : found->second)
        if (isReady(polls_.at(number))) numbers.push_back(number);
    for (const std::uint64_t number : numbers) ready.push_back(take(number));
    return ready;
}

std::vector<HeldPoll> HeldPolls::takeDue(double now) {
    std::vector<HeldPoll> due;
    // `take` removes the entry at the front, which moves the loop on; the earliest deadline comes
    // out first.
    while (!byDeadline_.empty() && byDeadline_.begin()->first <= now)
        due.push_back(take(byDeadline_.begin()->second));
    return due;
}

std::optional<HeldPoll> HeldPolls::takeRequest(std::uint64_t request) {
    const auto found = byRequest_.find(request);
    if (found == byRequest_.end()) return std::nullopt;
    return take(found->second);
}

// The number must be that of a held poll: the lookup is not checked.
HeldPoll HeldPolls::take(std::uint64_t number) {
    const auto found = polls_.find(number);
    HeldPoll poll = std::move(found->second);
    polls_.erase(found);
    forget(byTable_, poll.table, number);
    forget(byViewer_, poll.viewer, number);
    byRequest_.erase(poll.request);
    // The entry is found by the exact pair, so a held poll's deadline must not change.
    byDeadline_.erase({poll.deadline, number});
    return poll;
}

}  // namespace service
