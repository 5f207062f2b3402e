/*
 * Checks whom a ConnectionBook lets in and whom it closes to make room. A connection enters as a
 * stranger, is at work after serve, may be held by the services, and is idle after awaitRequest;
 * destroying its Place ends it. A full book gives up a stranger first, then hurries the request
 * held longest, then closes the longest idle, and last picks one at work to close after its
 * answer. The callbacks just note names here, so a closed connection keeps its Place until end.
 */
#include "service/http/connection_book.h"

#include <gmock/gmock.h>

#include <map>

#include "base/clock.h"

namespace service {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Connections named "a1", "a2", "b1"..., whose first letter is their address.
class ConnectionBookTest : public testing::Test {
protected:
    bool enter(const std::string& name) {
        // The name is captured by copy, since the callback may run long after this call has
        // returned.
        auto place = book.enter(name.substr(0, 1), [this, name] { closed.push_back(name); });
        if (!place) return false;
        places[name] = std::move(place);
        return true;
    }

    /// As a connection does once its request has come and the services hold it.
    void hold(const std::string& name) {
        places[name]->serve();
        places[name]->hold([this, name] { hurried.push_back(name); });
    }

    /// As a connection does once its socket has closed.
    void end(const std::string& name) { places.erase(name); }

    base::ManualClock clock;
    // Small enough to fill by hand: two connections fill an address and four fill the book.
    ConnectionBook book{{.perAddress = 2, .total = 4, .greetingSeconds = 5}};
    std::map<std::string, std::unique_ptr<ConnectionBook::Place>> places;
    std::vector<std::string> closed;
    std::vector<std::string> hurried;
};

TEST_F(ConnectionBookTest, BoundsEachAddress) {
    EXPECT_TRUE(enter("a1"));
    EXPECT_TRUE(enter("a2"));
    EXPECT_FALSE(enter("a3"));
    EXPECT_TRUE(enter("b1"));
    end("a1");
    EXPECT_TRUE(enter("a3"));
    EXPECT_THAT(closed, IsEmpty());
    EXPECT_EQ(book.size(), 3U);
}

TEST_F(ConnectionBookTest, BoundsAnIpv6NetworkAsOneAddress) {
    // Goes around the fixture's enter, which would take the first letter for the address and so
    // could not tell networks apart.
    const auto enterFrom = [this](const std::string& address) {
        auto place = book.enter(address, [] {});
        return place ? places.emplace(address, std::move(place)).second : false;
    };
    EXPECT_TRUE(enterFrom("2001:db8:0:1::1"));
    EXPECT_TRUE(enterFrom("2001:db8:0:1::2"));
    EXPECT_FALSE(enterFrom("2001:db8:0:1:ffff::3"));
    EXPECT_TRUE(enterFrom("2001:db8:0:2::1"));
}

TEST_F(ConnectionBookTest, WhenFullClosesTheOldestStrangerThenTheLongestIdleButCutsNoRequestShort) {
    for (const char* name : {"a1", "b1", "c1", "d1"}) ASSERT_TRUE(enter(name));
    places["a1"]->serve();
    places["b1"]->serve();
    places["c1"]->serve();
    places["b1"]->awaitRequest();
    places["a1"]->awaitRequest();

    // The strangers go first, so d1 makes room although b1 and a1 are idle. After that b1 goes
    // before a1, because it became idle earlier.
    EXPECT_TRUE(enter("e1"));
    places["e1"]->serve();
    EXPECT_TRUE(enter("f1"));
    places["f1"]->serve();
    EXPECT_TRUE(enter("g1"));
    places["g1"]->serve();
    // The four others are all at work now. One gives up its place in the count at once but is not
    // closed yet, so the size stays 4.
    EXPECT_TRUE(enter("h1")) << "one at work is to close after its answer";
    EXPECT_THAT(closed, ElementsAre("d1", "b1", "a1"));
    EXPECT_EQ(book.size(), 4U);
    end("d1");  // A dismissed place is not counted twice.
    end("b1");
    EXPECT_EQ(book.size(), 4U);
}

TEST_F(ConnectionBookTest, AHeldRequestCountsForItsAddressAndIsHurriedBeforeAnyIdleIsClosed) {
    for (const char* name : {"a1", "a2", "b1", "c1"}) ASSERT_TRUE(enter(name));
    hold("a1");
    hold("a2");
    // Both places of "a" are held, and a held request still fills its address.
    EXPECT_FALSE(enter("a3"));
    places["b1"]->serve();
    places["b1"]->awaitRequest();
    hold("c1");

    // Hurries a1 rather than closing the idle b1: a held request can be answered early, and its
    // player can poll again.
    EXPECT_TRUE(enter("d1"));  // The request held longest makes room.
    EXPECT_TRUE(enter("e1"));  // A stranger goes first.
    places["e1"]->serve();
    places["a2"]->serve();  // Answered in time: back at work.
    // With a2 back at work, c1 is the one still held, so it is hurried. For g1 no held request is
    // left, and the idle b1 is closed.
    EXPECT_TRUE(enter("f1"));
    places["f1"]->serve();
    EXPECT_TRUE(enter("g1"));
    places["g1"]->serve();
    EXPECT_THAT(closed, ElementsAre("d1", "b1"));
    EXPECT_THAT(hurried, ElementsAre("a1", "c1"));
    EXPECT_EQ(book.size(), 4U);

    end("a1");  // Its peer left after the answer, whose place was already given away.
    EXPECT_EQ(book.size(), 4U);
    end("a2");
    // a1 and a2 have both ended, so the address is empty again.
    EXPECT_TRUE(enter("a3"));
}

TEST_F(ConnectionBookTest, AFullHouseAtWorkMakesRoomFromTheAddressThatHoldsTheMostBetweenItsRequests) {
    for (const char* name : {"a1", "b1", "a2", "c1"}) {
        ASSERT_TRUE(enter(name));
        places[name]->serve();
    }
    // Address "a" has two connections and the others one, so a1 is marked to go. It is closed when
    // it next awaits a request; b1 and a2 were not chosen and may idle.
    EXPECT_TRUE(enter("d1")) << "a newcomer is let in at once";
    EXPECT_EQ(book.size(), 4U);
    EXPECT_THAT(closed, IsEmpty()) << "no request is cut short";
    places["d1"]->serve();
    places["b1"]->awaitRequest();
    places["a2"]->awaitRequest();
    EXPECT_THAT(closed, IsEmpty()) << "those not chosen are kept alive";
    places["a1"]->hold([] {});  // A request that the services hold is no end either.
    places["a1"]->serve();
    places["a1"]->awaitRequest();
    EXPECT_THAT(closed, ElementsAre("a1")) << "once answered, before its next request";
    end("a1");
    EXPECT_EQ(book.size(), 4U);
    EXPECT_TRUE(enter("a3")) << "its address has room again";
}

TEST_F(ConnectionBookTest, ACrowdThatComesAgainClosesItsOwnNotAnotherAddresssStranger) {
    for (const char* name : {"a1", "a2", "c1"}) {
        ASSERT_TRUE(enter(name));
        places[name]->serve();
    }
    ASSERT_TRUE(enter("b1"));  // A player on his way in.
    // b1 is the one stranger among the four, yet it stays: "a" holds two places, so a1 is chosen
    // and closes after its answer.
    EXPECT_TRUE(enter("c2"));
    places["a1"]->awaitRequest();
    EXPECT_THAT(closed, ElementsAre("a1"));
    // By now "c" holds two places and "b" one, so c2 is closed although b1 has been a stranger for
    // longer.
    EXPECT_TRUE(enter("a3"));
    EXPECT_THAT(closed, ElementsAre("a1", "c2")) << "a stranger of an address that holds the most";
}

TEST_F(ConnectionBookTest, AStopClosesEveryConnectionWithoutCallingItARefusal) {
    ASSERT_TRUE(enter("a1"));
    ASSERT_TRUE(enter("b1"));
    places["b1"]->serve();
    places["b1"]->awaitRequest();
    testing::internal::CaptureStderr();
    book.closeAll();
    // A closing that makes room may be logged, but a stop must write nothing, or the log would
    // show refusals that never happened.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(closed, ElementsAre("a1", "b1"));
}

TEST_F(ConnectionBookTest, ClosesStrangersWhoTakeLongerThanTheGreeting) {
    ASSERT_TRUE(enter("a1"));
    ASSERT_TRUE(enter("b1"));
    ASSERT_TRUE(enter("c1"));
    places["b1"]->serve();
    places["c1"]->serve();
    places["c1"]->awaitRequest();
    clock.advance(4);
    book.closeLateStrangers();
    EXPECT_THAT(closed, IsEmpty());
    // Six seconds in all, past the greeting of 5. b1 at work and c1 idle have both sent a first
    // request, so the limit no longer applies to them.
    clock.advance(2);
    book.closeLateStrangers();
    EXPECT_THAT(closed, ElementsAre("a1"));
    EXPECT_EQ(book.size(), 2U);
}

}  // namespace
}  // namespace service
