#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

#include "service/api/exchange.h"

namespace service {

/// Passwords to hash, queued for each address (by its `addressKey`): an address has one hash at the hasher at
/// a time, and the addresses take turns there, so that one address's passwords never wait in front of
/// another's. For the services' thread.
class HashTurns {
public:
    HashTurns(Offload offload, std::size_t mostWaiting)
        : offload_(std::move(offload)), mostWaiting_(mostWaiting) {}

    /// When the address's turn comes, `begin` is called, and gives false to give the turn up (having replied
    /// itself); otherwise `work` goes to the hasher, and then `done` runs. Neither may throw. Refuses with
    /// `Fault::TooMany` when `mostWaiting` of the address's already wait.
    void enqueue(const std::string& peer, std::function<bool()> begin, std::function<void()> work,
                 std::function<void()> done);

private:
    struct Turn {
        std::function<bool()> begin;
        std::function<void()> work;
        std::function<void()> done;
    };

    void start(const std::string& address);
    void finish(const std::string& address);

    Offload offload_;
    std::size_t mostWaiting_;
    std::unordered_map<std::string, std::deque<Turn>> queues_;  ///< Each front is at the hasher.
};

}  // namespace service
