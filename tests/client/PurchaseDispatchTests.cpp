/*
 * Checks which store a purchase goes to, how chips are read out of a product id, and that the
 * social network's payments fail here. Three recording handlers stand behind one dispatcher, in
 * the order Google, Amazon, Apple, and their call lists show who was asked. The dispatcher has to
 * be initialised with a platform before a purchase can reach a handler.
 */
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/monitoring/MonitorService.hpp"
#include "infrastructure/purchasing/ChipProduct.hpp"
#include "infrastructure/tracking/TrackingService.hpp"
#include "native/NativeFacebookPayments.hpp"
#include "native/api/purchasing/PurchaseService.hpp"
#include "tests/support/LoopTest.hpp"

namespace reelhaven {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what it is asked, and buys nothing.
struct RecordingHandler : PurchaseHandler {
    void init(const std::string& billingKey) override { calls.push_back("init " + billingKey); }

    std::optional<PurchasePromise> makePurchase(const std::string& playerId, const std::string& productId,
                                                const engine::OptionalText&) override
    {
        calls.push_back("buy " + playerId + " " + productId);
        // The promise stays pending, as nothing settles its Deferred. The dispatcher's answer
        // still holds a value, which is what the tests look at.
        return engine::Deferred<engine::Json>().promise();
    }

    std::vector<std::string> calls;
};

struct PurchaseDispatch : testing_support::LoopTest {
    RecordingHandler google;
    RecordingHandler amazon;
    RecordingHandler apple;
    PurchaseService dispatcher{google, amazon, apple};
};

TEST_F(PurchaseDispatch, OnlyTheFirstPlatformCountsAndOnlyItsStoreIsAsked)
{
    EXPECT_FALSE(dispatcher.makePurchase("1001", "before"));

    dispatcher.init("key", "amazon");
    // A second platform is not an error: the call is logged and dropped, so neither Apple's
    // handler nor Amazon's sees the key "other".
    dispatcher.init("other", "IOS");
    EXPECT_TRUE(dispatcher.makePurchase("1001", "slots_usd3_buys_5k"));

    EXPECT_THAT(amazon.calls, ElementsAre("init key", "buy 1001 slots_usd3_buys_5k"));
    EXPECT_THAT(google.calls, IsEmpty());
    EXPECT_THAT(apple.calls, IsEmpty());
    EXPECT_EQ(log.count("Already initialised. Ignoring..."), 1);
}

TEST_F(PurchaseDispatch, APlatformWithoutAStoreBuysNothingAndAnUnknownOneIsRefused)
{
    EXPECT_THROW(dispatcher.init("key", "PHONE"), engine::Error);
    dispatcher.init("key", "WEB");
    // WEB is accepted by init, unlike PHONE, yet the purchase returns no promise at all rather
    // than one that fails.
    EXPECT_FALSE(dispatcher.makePurchase("1001", "slots_usd3_buys_5k"));
    EXPECT_THAT(google.calls, IsEmpty());
}

TEST(StoreDetails, TheChipsAreTheThousandsRightBeforeTheFirstLowerCaseK)
{
    // In 5.5k the digits right before the k are the last 5 alone, which gives 5000. An upper-case
    // K does not count, and a k without digits before it gives no number.
    const std::pair<const char*, double> CASES[]{{"slots_usd3_buys_25k_p400", 25'000},
                                                 {"slots_usd3_buys_5.5k_p10", 5'000},
                                                 {"slots_usd90_buys_1200k_p300", 1'200'000},
                                                 {"USD3_BUYS_25K_P400", engine::NOT_A_NUMBER},
                                                 {"slots_usd3_buys_k", engine::NOT_A_NUMBER}};
    for (const auto& [id, chips] : CASES) {
        const ChipProduct product = ChipProduct::fromStoreDetails(id, "$2.99");
        // NaN is unequal to itself, so a plain comparison would fail for the last two ids.
        EXPECT_THAT(product.chips, testing::NanSensitiveDoubleEq(chips)) << id;
        EXPECT_EQ(product.fullPrice, "$2.99");
        EXPECT_FALSE(product.hasPromotion());
    }
}

struct NoTracking : TrackingService {
    void track(const TrackingEvent&) override {}
};

TEST_F(PurchaseDispatch, TheSocialNetworkTakesNoPaymentOnAPhone)
{
    MonitorService monitor;
    NoTracking tracking;
    ManagedPromiseFactory promises{monitor, tracking};
    NativeFacebookPayments payments{promises};

    engine::ErrorPtr failure;
    payments.purchaseProduct("slots_usd3_buys_5k", 7).onFailure(owner, [&](const engine::ErrorPtr& error) {
        failure = error;
    });
    // The refusal has to be there as soon as purchaseProduct returns, since no time is advanced in
    // between.
    ASSERT_TRUE(failure);
    EXPECT_EQ(codeOf(failure), OrvaneErrorCodes::GENERIC_ERROR);
    EXPECT_EQ(failure->message(), "facebook payments not supported");
}

}

}
