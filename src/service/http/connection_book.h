#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace service {

struct ConnectionLimits {
    std::size_t perAddress;
    std::size_t total;
    /// For the TLS handshake and the first request, after which a stranger is shown the door.
    double greetingSeconds;
};

/// Who is connected, so that a few addresses cannot take every place, nor silence keep a player out. For one
/// thread at a time.
class ConnectionBook {
public:
    class Place;
    using Queue = std::list<Place*>;

    /// A connection's place in the book, from its arrival to its end.
    class Place {
    public:
        ~Place();
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;

        /// Its next request is awaited: first the connection is a stranger, later one that is kept alive. A
        /// connection whose place has been given away is closed instead.
        void awaitRequest();
        /// Whether the connection may be kept alive after its answer.
        bool keepsPlace() const;
        /// A request has come; the connection is closed to make room only once it has been answered.
        void serve();
        /// Its request is held, as a long-poll is, and `hurry` answers it at once and then closes the
        /// connection, when room must be made.
        void hold(std::function<void()> hurry);

    private:
        friend class ConnectionBook;
        Place(ConnectionBook& book, std::string address, std::function<void()> close);

        ConnectionBook& book_;
        std::string address_;
        std::function<void()> close_;
        std::function<void()> hurry_;
        double arrival_;
        bool isStranger_ = true;
        bool isCounted_ = true;  ///< Until it leaves, or is dismissed to make room.
        Queue* queue_ = nullptr;
        Queue::iterator inQueue_;
        std::uint64_t queuedAt_ = 0;  ///< In the order in which places joined their queues.
    };

    explicit ConnectionBook(ConnectionLimits limits) : limits_(limits) {}
    ~ConnectionBook();

    /// Gives a new connection its place, or nothing when its address (by its `addressKey`) holds as many as
    /// it may. When every place is taken, room is made by the addresses that hold the most places: of
    /// theirs, the stranger who has waited longest is closed through its `close`, or else the request held
    /// longest is hurried, or else the connection that has idled longest is closed, or else one at work is
    /// closed once it has been answered, before its next request. So no group of addresses can keep every
    /// place, nor turn a newcomer of another address away, and no request that has come is lost.
    std::unique_ptr<Place> enter(const std::string& peer, std::function<void()> close);

    /// Closes the strangers who have taken longer than the greeting allows.
    void closeLateStrangers();

    /// For a stop: closes every connection that awaits a request, and hurries every held request; from now
    /// on, a connection is closed as soon as it has been answered.
    void closeAll();

    std::size_t size() const { return size_; }
    /// The connections that have not ended, counted or not.
    std::size_t alive() const { return alive_; }

private:
    Place* quietestOfTheBusiest() const;
    void uncount(Place& place);
    void dismiss(Place& place, std::string_view why);
    static void queue(Place& place, Queue& queue);
    static void unqueue(Place& place);

    ConnectionLimits limits_;
    /// The places counted for each address, the oldest first.
    std::unordered_map<std::string, std::vector<Place*>> perAddress_;
    std::size_t size_ = 0;
    std::size_t alive_ = 0;
    std::uint64_t queued_ = 0;
    bool isClosing_ = false;
    Queue strangers_;  ///< Oldest first.
    Queue held_;       ///< Held longest first.
    Queue idle_;       ///< Longest idle first.
};

}  // namespace service
