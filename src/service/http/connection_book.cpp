#include "service/http/connection_book.h"

#include <algorithm>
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
    if (!keepsPlace()) {  // At a stop, or given away while at work.
        book_.uncount(*this);
        return close_();
    }
    if (!isStranger_) queue(*this, book_.idle_);  // A stranger waits in the order of arrival.
}

bool ConnectionBook::Place::keepsPlace() const {
    return isCounted_ && !book_.isClosing_;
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
    if (found != perAddress_.end() && found->second.size() >= limits_.perAddress) {
        logRefusal(address, "connection closed, beyond those an address may hold");
        return nullptr;
    }
    if (size_ >= limits_.total) {
        Place* const leaving = quietestOfTheBusiest();
        if (!leaving) {
            logRefusal(address, "connection closed, no place in the house");
            return nullptr;
        }
        dismiss(*leaving, "to make room");
    }
    ++size_;
    std::unique_ptr<Place> place(new Place(*this, address, std::move(close)));
    perAddress_[address].push_back(place.get());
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

/// Of the addresses that hold the most places, the stranger who has waited longest, or else the request held
/// longest, or else the connection idle longest, or else one at work.
ConnectionBook::Place* ConnectionBook::quietestOfTheBusiest() const {
    std::size_t most = 0;
    for (const auto& [address, places] : perAddress_) most = std::max(most, places.size());
    const auto rank = [this](const Place* place) {
        const Queue* const order[] = {&strangers_, &held_, &idle_, nullptr};
        return std::pair(std::ranges::find(order, place->queue_) - std::begin(order), place->queuedAt_);
    };
    Place* quietest = nullptr;
    for (const auto& [address, places] : perAddress_) {
        if (places.size() < most) continue;
        for (Place* place : places) {
            if (!quietest || rank(place) < rank(quietest)) quietest = place;
        }
    }
    return quietest;
}

void ConnectionBook::uncount(Place& place) {
    if (!std::exchange(place.isCounted_, false)) return;
    --size_;
    std::vector<Place*>& places = perAddress_.at(place.address_);
    std::erase(places, &place);
    if (places.empty()) perAddress_.erase(place.address_);
}

/// Its place is free at once, and the refusal logged unless `why` is empty (at a stop), though its socket
/// closes only when the connection's waits have ended, or its held request, or the request at work, has been
/// answered.
void ConnectionBook::dismiss(Place& place, std::string_view why) {
    const bool isHeld = place.queue_ == &held_;
    const bool isAtWork = !place.queue_;
    const char* const what = isHeld              ? "long-poll answered early "
                             : isAtWork          ? "connection at work closed after its answer "
                             : place.isStranger_ ? "stranger closed "
                                                 : "idle connection closed ";
    if (!why.empty()) logRefusal(place.address_, what + std::string(why));
    unqueue(place);
    uncount(place);
    if (isHeld) return place.hurry_();
    if (!isAtWork) place.close_();
}

void ConnectionBook::queue(Place& place, Queue& queue) {
    unqueue(place);
    if (!place.isCounted_) return;
    place.inQueue_ = queue.insert(queue.end(), &place);
    place.queue_ = &queue;
    place.queuedAt_ = ++place.book_.queued_;
}

void ConnectionBook::unqueue(Place& place) {
    if (!place.queue_) return;
    place.queue_->erase(place.inQueue_);
    place.queue_ = nullptr;
}

}  // namespace service
