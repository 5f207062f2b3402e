/*
 * Shares a limited number of hashing places among addresses. `enqueue` files a turn under its
 * address and calls `dispatch`, which fills the free places. When a hash is done, `finish` frees
 * its place, runs the answer and dispatches again. Until then the turn stays at the front of its
 * queue, though its `work` has been moved out.
 */
#include "service/api/hash_turns.h"

#include <tuple>

#include "service/address_key.h"
#include "service/refusal.h"
#include "service/refusal_log.h"

namespace service {

void HashTurns::enqueue(const std::string& peer, std::function<bool()> begin, std::function<void()> work,
                        std::function<void()> done) {
    const std::string address = addressKey(peer);
    Queue& queue = queues_[address];
    // The turn at the hasher is still in the queue but no longer waits: three turns with one being
    // hashed make two waiting.
    const std::size_t waiting = queue.turns.size() - (queue.isAtHasher ? 1 : 0);
    if (waiting >= mostWaiting_) {
        constexpr const char* kReason = "too many passwords waiting to be checked";
        logRefusal(address, std::string("429, ") + kReason);
        throw Refusal(Fault::TooMany, kReason);
    }
    queue.turns.push_back({++arrived_, std::move(begin), std::move(work), std::move(done)});
    dispatch();
}

void HashTurns::dispatch() {
    while (atHasher_ < mostAtHasher_) {
        const std::string* chosen = nullptr;
        const auto rank = [](const Queue& queue) {
            // Compares the length first, then the arrival number: a queue of one whose turn is
            // number 4 gives (1, 4) and goes before a queue of three with (3, 1).
            return std::tuple(queue.turns.size(), queue.turns.front().number);
        };
        for (const auto& [address, queue] : queues_) {
            if (queue.isAtHasher || queue.turns.empty()) continue;
            if (!chosen || rank(queue) < rank(queues_.at(*chosen))) chosen = &address;
        }
        if (!chosen) return;
        // A copy, since `chosen` points at the map's own key, which goes away when the queue is
        // erased.
        const std::string address = *chosen;
        Queue& queue = queues_.at(address);
        // A turn given up takes no place, so the loop chooses again for the same one.
        if (!queue.turns.front().begin()) {
            queue.turns.pop_front();
            if (queue.turns.empty()) queues_.erase(address);
            continue;
        }
        // Both are set before the offload, because one that works in place runs `finish`, which
        // undoes them, before returning.
        queue.isAtHasher = true;
        ++atHasher_;
        // An offload that works in place finishes, and dispatches again, before it returns.
        offload_(std::move(queue.turns.front().work), [this, address] { finish(address); });
    }
}

/// The answer comes first, since what it counts may decide whether the next password is hashed.
void HashTurns::finish(const std::string& address) {
    Queue& queue = queues_.at(address);
    const Turn finished = std::move(queue.turns.front());
    queue.turns.pop_front();
    queue.isAtHasher = false;
    --atHasher_;
    finished.done();
    if (queue.turns.empty()) queues_.erase(address);
    dispatch();
}

}  // namespace service
