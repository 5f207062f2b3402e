#include "service/http/connection_book.h"

#include <cassert>
#include <utility>

#include "base/clock.h"
#include "service/address_key.h"
#include "service/refusal_log.h"

namespace service {

ConnectionBook::Place::Place(ConnectionBook& book, std::string address, std::function<void()> close)
    : book_(book), address_(std::move(address)), close_(std::move(close)), arrival_(base::now()) {
    ++book_.alive_;
}

ConnectionBook::Place::~Place() {
    unqueue(*this);
    book_.uncount(*this);
    --book_.alive_;
}

void ConnectionBook::Place::awaitRequest() {
    if (book_.isClosing_) return book_.dismiss(*this, {});
    if (!isStranger_) queue(*this, book_.idle_);  // A stranger waits in the order of arrival.
}

void ConnectionBook::Place::serve() {
    isStranger_ = false;
    unqueue(*this);
}

void ConnectionBook::Place::hold(std::function<void()> hurry) {
    hurry_ = std::move(hurry);
    queue(*this, book_.held_);
}

ConnectionBook::~ConnectionBook() {
    assert(size_ == 0 && "every connection ends before the book");
}

std::unique_ptr<ConnectionBook::Place> ConnectionBook::enter(const std::string& peer,
                                                             std::function<void()> close) {
    const std::string address = addressKey(peer);
    const auto found = perAddress_.find(address);
    if (found != perAddress_.end() && found->second >= limits_.perAddress) {
        logRefusal(address, "connection closed, beyond those an address may hold");
        return nullptr;
    }
    if (size_ >= limits_.total) {
        Queue* const quietest = !strangers_.empty() ? &strangers_ : !held_.empty() ? &held_ : &idle_;
        if (quietest->empty()) {
            logRefusal(address, "connection closed, every place at work");
            return nullptr;
        }
        dismiss(*quietest->front(), "to make room");
    }
    ++perAddress_[address];
    ++size_;
    std::unique_ptr<Place> place(new Place(*this, address, std::move(close)));
    queue(*place, strangers_);
    return place;
}

void ConnectionBook::closeLateStrangers() {
    const double now = base::now();
    while (!strangers_.empty() && now - strangers_.front()->arrival_ >= limits_.greetingSeconds)
        dismiss(*strangers_.front(), "for silence");
}

void ConnectionBook::closeAll() {
    isClosing_ = true;
    for (Queue* queue : {&strangers_, &held_, &idle_}) {
        while (!queue->empty()) dismiss(*queue->front(), {});
    }
}

void ConnectionBook::uncount(Place& place) {
    if (!std::exchange(place.isCounted_, false)) return;
    --size_;
    if (--perAddress_[place.address_] == 0) perAddress_.erase(place.address_);
}

/// Its place is free at once, and the refusal logged unless `why` is empty (at a stop), though its socket
/// closes only when the connection's waits have ended, or its held request has been answered.
void ConnectionBook::dismiss(Place& place, std::string_view why) {
    const bool isHeld = place.queue_ == &held_;
    const char* const what = isHeld              ? "long-poll answered early "
                             : place.isStranger_ ? "stranger closed "
                                                 : "idle connection closed ";
    logRefusal(place.address_, what + std::string(why));
    unqueue(place);
    uncount(place);
    isHeld ? place.hurry_() : place.close_();
}

void ConnectionBook::queue(Place& place, Queue& queue) {
    unqueue(place);
    if (!place.isCounted_) return;
    place.inQueue_ = queue.insert(queue.end(), &place);
    place.queue_ = &queue;
}

void ConnectionBook::unqueue(Place& place) {
    if (!place.queue_) return;
    place.queue_->erase(place.inQueue_);
    place.queue_ = nullptr;
}

}  // namespace service
