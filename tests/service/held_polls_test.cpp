/*
 * Checks how many long-polls an account may have held at once, and what happens to those beyond.
 * poll sends requests that name the table's present phase, so they are held until the time runs
 * out or a newer poll pushes them out. The callbacks record each status in its slot.
 */
#include "service/fixture.h"
#include "service/limits.h"

namespace service {
namespace {

class HeldPollsTest : public ServiceTest {
protected:
    HeldPollsTest() {
        ann.watch(table);
        phase = static_cast<int>(ann.phase());
    }

    /// Gives the statuses of the answers so far, in the order in which the polls were sent; 0 while held.
    std::vector<int> poll(RemotePlayer& player, int times) {
        for (int i = 0; i < times; ++i) {
            const std::size_t index = statuses[&player].size();
            // The slot is made before sending, because the answer may come at once. The callback
            // keeps an index, as a reference into the vector would break when it grows.
            statuses[&player].push_back(0);
            services.send(
                "chinese-poker-games/get",
                JsonObject().add("game_id", table).add("state", phase).add("timeout", 50).text(),
                player.token(), [this, &player, index](const Response& response) {
                    statuses[&player][index] = response.status;
                    states.push_back(base::JsonDocument::parse(response.body).value()["state"].asInt());
                });
        }
        return statuses[&player];
    }

    RemotePlayer ann{services, "Ann"};
    RemotePlayer bob{services, "Bob"};
    // Needs ann, so it must stay below her; the constructor then reads the phase that the polls
    // name.
    TableId table = ann.findTable();
    int phase = 0;
    std::map<RemotePlayer*, std::vector<int>> statuses;
    std::vector<int> states;
};

TEST_F(HeldPollsTest, AnAccountHoldsAFewAndAFurtherOneAnswersItsOldestAtOnce) {
    static_assert(kPollsPerAccount == 4);
    EXPECT_THAT(poll(ann, 4), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(poll(bob, 4), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(poll(ann, 1), ElementsAre(200, 0, 0, 0, 0));
    // Two more polls push out the second and third, so four are still held.
    EXPECT_THAT(poll(ann, 2), ElementsAre(200, 200, 200, 0, 0, 0, 0));
    EXPECT_THAT(states, ElementsAre(phase, phase, phase)) << "each with the table as it stands";
    EXPECT_THAT(statuses[&bob], ElementsAre(0, 0, 0, 0));

    // The timeout of 50 s has passed, so all that were held are answered.
    pass(50);
    EXPECT_THAT(statuses[&ann], ElementsAre(200, 200, 200, 200, 200, 200, 200));
    EXPECT_THAT(statuses[&bob], ElementsAre(200, 200, 200, 200));
}

}  // namespace
}  // namespace service
