#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

#include "service/api/exchange.h"

namespace service {

/// Passwords to hash, queued for each address (by its `addressKey`): an address has one hash at the hasher at
/// a time, at most `mostAtHasher` are there at once, and a free place goes to the address with the fewest
/// passwords waiting, the earliest first among equals. So one address's pile of passwords never waits in
/// front of another's single one. For the services' thread.
class HashTurns {
public:
    HashTurns(Offload offload, std::size_t mostWaiting, std::size_t mostAtHasher)
        : offload_(std::move(offload)), mostWaiting_(mostWaiting), mostAtHasher_(mostAtHasher) {}

    /// When the address's turn comes, `begin` is called, and gives false to give the turn up (having replied
    /// itself); otherwise `work` goes to the hasher, and then `done` runs. Neither may throw. Refuses with
    /// `Fault::TooMany` when `mostWaiting` of the address's already wait.
    void enqueue(const std::string& peer, std::function<bool()> begin, std::function<void()> work,
                 std::function<void()> done);

private:
    struct Turn {
        std::uint64_t number;  ///< In the order of arrival.
        std::function<bool()> begin;
        std::function<void()> work;
        std::function<void()> done;
    };
    struct Queue {
        std::deque<Turn> turns;  ///< The front is at the hasher when `isAtHasher`.
        bool isAtHasher = false;
    };

    void dispatch();
    void finish(const std::string& address);

    Offload offload_;
    std::size_t mostWaiting_;
    std::size_t mostAtHasher_;
    std::size_t atHasher_ = 0;
    std::uint64_t arrived_ = 0;
    std::unordered_map<std::string, Queue> queues_;
};

}  // namespace service
