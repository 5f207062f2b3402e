#include "service/api/hash_turns.h"

#include "service/address_key.h"
#include "service/refusal.h"
#include "service/refusal_log.h"

namespace service {

void HashTurns::enqueue(const std::string& peer, std::function<bool()> begin, std::function<void()> work,
                        std::function<void()> done) {
    const std::string address = addressKey(peer);
    std::deque<Turn>& queue = queues_[address];
    if (queue.size() > mostWaiting_) {
        constexpr const char* kReason = "too many passwords waiting to be checked";
        logRefusal(address, std::string("429, ") + kReason);
        throw Refusal(Fault::TooMany, kReason);
    }
    queue.push_back({std::move(begin), std::move(work), std::move(done)});
    if (queue.size() == 1) start(address);
}

void HashTurns::start(const std::string& address) {
    std::deque<Turn>& queue = queues_.at(address);
    while (!queue.front().begin()) {
        queue.pop_front();
        if (queue.empty()) return void(queues_.erase(address));
    }
    offload_(std::move(queue.front().work), [this, address] { finish(address); });
}

/// The answer comes first, since what it counts may decide whether the next password is hashed.
void HashTurns::finish(const std::string& address) {
    std::deque<Turn>& queue = queues_.at(address);
    const Turn finished = std::move(queue.front());
    queue.pop_front();
    finished.done();
    if (queue.empty()) {
        queues_.erase(address);
    } else {
        start(address);
    }
}

}  // namespace service
