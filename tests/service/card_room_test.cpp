/*
 * Checks that a CardRoom spends its ticks on the tables where something is due, and in time drops
 * those that stay empty. The test opens a thousand idle tables beside the one where Ann plays,
 * then reads after a tick which tables the room visited. pass moves the clock before it advances
 * the room, so the room sees the new time.
 */
#include "service/tables/card_room.h"

#include <gmock/gmock.h>

#include "base/clock.h"
#include "base/temporary_folder.h"
#include "service/storage/schema.h"
#include "support/stacked_dealer.h"

namespace service {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CardRoomTest : public testing::Test {
protected:
    /// One tick of the clock.
    void pass(double seconds) {
        clock.advance(seconds);
        room.advance(base::now());
    }

    base::ManualClock clock;
    base::TemporaryFolder folder;
    // The order of these members matters: the room refers to the database, accounts and dealer, so
    // it is built after them and destroyed before them.
    Database database = openDatabase(folder.path());
    Accounts accounts{database};
    support::StackedDealer dealer;
    CardRoom room{database, accounts, dealer};
    const UserId ann = accounts.create({.portrait = {.name = "Ann"}, .balance = 3000}, "").id;
};

TEST_F(CardRoomTest, AThousandEmptyTablesCostTheClockNothingAndGo) {
    const TableId played = room.open(0);
    room.sit(ann, played, 1);
    std::vector<TableId> excepted{played};
    for (int i = 0; i < 1000; ++i) excepted.push_back(room.open(0));
    pass(0);
    EXPECT_THAT(room.visited(), ElementsAre(played)) << "where Ann sat down";
    pass(0.25);
    EXPECT_THAT(room.visited(), IsEmpty());
    pass(1);
    ASSERT_EQ(room.find(played)->phase(), Phase::WAIT_BET);
    EXPECT_THAT(room.visited(), ElementsAre(played)) << "its shuffle is over";

    room.table(played).bet(ann, 50);
    pass(0);
    EXPECT_THAT(room.visited(), ElementsAre(played)) << "where Ann has bet";
    // All 3000 chips that Ann brought are at stake, not just the 50 she bet.
    EXPECT_EQ(room.chipsAtStake(ann), 3000);
    EXPECT_EQ(room.tableHosting(ann)->id(), played);

    pass(CardRoom::kWatchSeconds);
    // Now all 1001 tables come due in one tick. The loop starts at 1 because the first in the list
    // is Ann's, which must stay.
    EXPECT_EQ(room.visited().size(), excepted.size());
    for (std::size_t i = 1; i < excepted.size(); ++i) ASSERT_EQ(room.find(excepted[i]), nullptr) << i;
    EXPECT_EQ(database.first("SELECT COUNT(*) FROM card_tables", {}, &Row::int64), 1);
    EXPECT_EQ(room.tableHosting(ann)->id(), played);
}

}  // namespace
}  // namespace service
