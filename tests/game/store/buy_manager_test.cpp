/*
 * Follows a purchase from the platform's report through the credit request to the ON_PAYMENT_DONE
 * event. A report for an item on sale becomes a users/add-chips request; credits are sent one at a
 * time, with up to three attempts each. The platform's transaction is finished after the service
 * has confirmed the credit, and stays open if the credit fails. Credits started directly through
 * performAddChips with false take the same path but have no transaction to finish.
 */
#include "game/store/buy_manager.h"

#include <gmock/gmock.h>

#include "base/json.h"
#include "engine/events/event_bus.h"
#include "engine/events/main_thread.h"
#include "game/core/session.h"
#include "game/core/settings_manager.h"
#include "game/core/web_request.h"
#include "support/event_log.h"
#include "support/recording_platform.h"
#include "support/sandbox.h"

namespace sanvoria {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Purchases : testing::Test {
    Purchases() { Session::getInstance().player.player_id = 500; }

    // Takes a bare number so that tests can also report types that stand for no item on sale.
    static void report(int type) { PaymentManager::getInstance().process(paymentTypeFromType(type), 1); }

    static bool storedWelcomePack() {
        // A new manager reads the settings from storage, so the result shows what was saved and
        // not what the running instance holds in memory.
        SettingsManager stored;
        stored.load();
        return stored.has_welcome_pack_bought;
    }

    void confirmCredit() { sandbox.peer().answer("users/add-chips", R"({"id": 500, "balance": 777})"); }
    void failCredit() { sandbox.peer().fail("users/add-chips"); }

    std::vector<std::int64_t> amountsSent() {
        std::vector<std::int64_t> amounts;
        // All requests since the start of the test are read, repeated attempts included, so the
        // list grows from check to check.
        for (const auto& request : sandbox.peer().requests())
            amounts.push_back(base::JsonDocument::parse(request.body).value()["amount"].asInt64());
        return amounts;
    }

    std::vector<int> outcomes() const { return events.results(BuyManager::ON_PAYMENT_DONE); }

    support::Sandbox sandbox;
    support::RecordingPlatform phone;
    support::EventLog events;
    BuyManager& store = BuyManager::getInstance();
};

TEST_F(Purchases, APurchaseIsFinishedOnlyOnceTheServiceHasCreditedIt) {
    phone.purchaseCompletes = true;
    store.buy(PaymentType::Pack6);
    // The completed purchase is handed over through the main thread's queue. Before the queue has
    // run, there is no credit request for confirmCredit() to answer.
    engine::MainThread::getInstance().runPending();
    EXPECT_THAT(phone.calls, ElementsAre("setUpPayment()", "pay(13)"));
    EXPECT_THAT(outcomes(), IsEmpty());

    confirmCredit();
    EXPECT_THAT(outcomes(), ElementsAre(kSucceeded));
    EXPECT_THAT(phone.callsOf("finishTransaction"), ElementsAre("finishTransaction(13)"));
    // The balance is the 777 from the answer; the client does not add the chips up itself.
    EXPECT_EQ(Session::getInstance().player.balance, 777);
    EXPECT_FALSE(storedWelcomePack());
}

TEST_F(Purchases, EachItemOnSaleCreditsItsChipsAndNoOtherDoes) {
    for (const int type : {-1, 0, 5, 17}) report(type);
    EXPECT_THAT(outcomes(), IsEmpty());
    // Confirming one credit before reporting the next keeps the amounts in the order of the types:
    // 7 sends 60,000,000 and 16 sends 450,000,000,000. Most of the larger ones do not fit in 32
    // bits.
    for (int type = 7; type <= 16; ++type) {
        report(type);
        confirmCredit();
    }
    EXPECT_THAT(amountsSent(),
                ElementsAre(60'000'000, 5'000'000, 20'000'000, 60'000'000, 200'000'000, 800'000'000,
                            3'000'000'000, 15'000'000'000, 75'000'000'000, 450'000'000'000));
}

TEST_F(Purchases, AnIncompletePurchaseIsAnnouncedAndCreditsNothing) {
    // Type 6 reports a purchase that did not complete, so the failure is announced at once and no
    // request goes out.
    report(6);
    EXPECT_THAT(outcomes(), ElementsAre(kFailed));
    EXPECT_THAT(amountsSent(), IsEmpty());
}

TEST_F(Purchases, TheWelcomePackIsRememberedBeforeItsCreditButOnlyWhenBought) {
    store.performAddChips(PaymentType::WelcomePack, 1000, false);
    confirmCredit();
    EXPECT_THAT(outcomes(), ElementsAre(kSucceeded));
    EXPECT_THAT(phone.callsOf("finishTransaction"), IsEmpty());
    EXPECT_FALSE(storedWelcomePack());

    // This credit is left unanswered on purpose: the pack has to be stored as bought while its
    // credit is still open. The direct credit above, with the same type, did not count as a
    // purchase.
    report(7);
    EXPECT_TRUE(storedWelcomePack());
}

TEST_F(Purchases, TheThirdFailureIsAnnouncedAndLeavesTheTransactionUnfinished) {
    report(8);
    for (int attempt = 0; attempt < 3; ++attempt) failCredit();
    EXPECT_THAT(outcomes(), ElementsAre(kFailed));
    EXPECT_EQ(sandbox.peer().heldCount(), 0u);
    EXPECT_THAT(phone.callsOf("finishTransaction"), IsEmpty());
}

TEST_F(Purchases, CreditsRunOneAfterAnotherWithThreeAttemptsEach) {
    for (const int amount : {1, 2, 3}) store.performAddChips(PaymentType::None, amount, false);
    EXPECT_THAT(amountsSent(), ElementsAre(1));
    // Three of the five failures use up credit 1, and the other two fall on credit 2. Its third
    // attempt is confirmed, then credit 3 succeeds at the first, which gives 1, 1, 1, 2, 2, 2, 3.
    for (int attempt = 0; attempt < 5; ++attempt) failCredit();
    confirmCredit();
    confirmCredit();
    EXPECT_THAT(amountsSent(), ElementsAre(1, 1, 1, 2, 2, 2, 3));
    EXPECT_THAT(outcomes(), ElementsAre(kFailed, kSucceeded, kSucceeded));
}

TEST_F(Purchases, ACreditStartedByAListenerIsSentOnce) {
    engine::Subscription once;
    once = engine::EventBus::getInstance().listen(BuyManager::ON_PAYMENT_DONE, [&](const engine::Event&) {
        // The listener removes itself first, because the credit it starts ends in the same event
        // and would otherwise start another. That credit is added while the first is being
        // announced, and must still be sent just once.
        once.cancel();
        store.performAddChips(PaymentType::None, 2, false);
    });
    store.performAddChips(PaymentType::None, 1, false);
    confirmCredit();
    confirmCredit();
    EXPECT_THAT(amountsSent(), ElementsAre(1, 2));
    EXPECT_THAT(outcomes(), ElementsAre(kSucceeded, kSucceeded));
}

}  // namespace
}  // namespace sanvoria
