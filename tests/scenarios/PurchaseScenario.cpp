#include "gamemodule/popups/FyberVideoAdsPopup.hpp"
#include "games/slots/commands/TableCommands.hpp"
#include "infrastructure/login/LoginMessages.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/monetization/fyber/FyberAdsSDK.hpp"
#include "infrastructure/monetization/fyber/FyberEvent.hpp"
#include "infrastructure/monetization/fyber/FyberVideoAdsCustom.hpp"
#include "infrastructure/monetization/tapjoy/TapjoyAdsSDK.hpp"
#include "infrastructure/payments/PaymentsService.hpp"
#include "infrastructure/payments/SpecialOfferMediator.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/purchasing/ProductService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/storage/StorageService.hpp"
#include "native/infrastructure/purchasing/google/inventory/GoogleInventoryProcessor.hpp"
#include "native/infrastructure/purchasing/ios/IosPurchaseHandler.hpp"
#include "sandbox/device/StandInAmazonStore.hpp"
#include "sandbox/device/StandInAppleStore.hpp"
#include "sandbox/device/StandInGooglePlay.hpp"
#include "sandbox/device/StandInOfferWall.hpp"
#include "sandbox/device/StandInRewardedVideo.hpp"
#include "sandbox/server/payments/Packages.hpp"
#include "sandbox/server/players/Level.hpp"
#include "tests/support/scenario/Outcome.hpp"
#include "tests/support/scenario/PopupStage.hpp"
#include "tests/support/scenario/TableScenario.hpp"

namespace {

using namespace reelhaven;
using namespace testing;
using Step = sandbox::StandInStore::Step;
using enum sandbox::StandInStore::Outcome;

constexpr std::string_view SUCCESS_TEXT = "chips have been added to your account";

/// Every store's crediting path has this in it, and no other path has.
constexpr const char* CREDITING = "eceipt";

/// The second smallest package, which has no promotion.
constexpr std::string_view PACKAGE = "package5";
// What one order of PACKAGE or PACKAGE_ID adds to the balance. expectARestartToSettleEverything
// multiplies it by the number of paid orders, so a test that calls it must not buy any other
// package.
constexpr double PACKAGE_CHIPS = 15'000;
constexpr const char* PACKAGE_ID = "slots_usd8_buys_15k";
// Worth 30,000 chips against the 15,000 of PACKAGE_ID, so the balance alone tells which receipt
// was credited: 30,000 for this one, 45,000 for both.
constexpr const char* OTHER_ID = "slots_usd15_buys_30k";

class PurchaseScenario : public testing_support::PopupStage {
protected:
    // For tests that need nothing between choosing the platform and starting. Those that pay an
    // order or uninstall a service beforehand call setPlatform and startInLobby themselves, with
    // that step in between.
    void startOn(const std::string& platform)
    {
        game.setPlatform(platform);
        startInLobby();
    }

    sandbox::StandInStore& store()
    {
        for (const auto id : {engine::GooglePlayBilling::ID, engine::AmazonPurchasing::ID, engine::AppleStore::ID}) {
            if (auto* found = dynamic_cast<sandbox::StandInStore*>(game.device().find(id))) {
                return *found;
            }
        }
        throw engine::Error("This device has no app store");
    }

    // Goes the player's way, through the balance panel. The panel has to be tappable first, as it
    // is not while the lobby loads or a popup covers it, and the pause gives the popup time to
    // open before a package is tapped.
    void openStore()
    {
        game.waitUntilTappable("balance_component");
        game.tap("balance_component");
        game.advance(1.2s);
    }

    // Skips the store popup and asks the handler directly, so that a test can look at the promise
    // itself. value() insists that the handler took the purchase on; the promise is still open on
    // return, and outcomeOf runs the game until it settles.
    PurchasePromise buy(const std::string& productId)
    {
        return Services::purchaseHandler().makePurchase(server.player().id, productId, {}).value();
    }
    // Reads the server's balance, not the one the client shows, so chips count as soon as the
    // server has credited them, even if the client never hears of it. Chips from all rounds of a
    // test add up here.
    double chipsGained() { return server.player().balance - sandbox::Players::STARTING_BALANCE; }
};

// Runs the same test bodies against each of the three stores. SetUp already brings the client to
// the lobby, so outcomes planned in a test body are counted from there and are not used up by the
// first start.
class PurchaseSweep : public PurchaseScenario, public WithParamInterface<const char*> {
protected:
    void SetUp() override { startOn(GetParam()); }

    /// Taps the package, and lets the purchase run for this long.
    void purchaseFor(engine::Seconds time)
    {
        openStore();
        // Earlier rounds have already added chips, so only the difference across this purchase can
        // be compared with one package.
        const double before = chipsGained();
        game.tap(PACKAGE);
        game.advance(time);
        // The text may rightly be missing, as the purchase may have failed or still be running
        // when the time is up. If it is there, exactly one package must have arrived; the other
        // cases are settled by the restart that follows.
        if (game.showsText(SUCCESS_TEXT)) {
            EXPECT_EQ(chipsGained(), before + PACKAGE_CHIPS);
        }
    }

    // The rule behind both sweeps: once client and server work again, the chips gained equal the
    // paid orders times 15,000, for example 45,000 after three, and the store holds nothing back.
    // Less would be a lost order, more one that was credited twice.
    void expectARestartToSettleEverything()
    {
        // The server has to work again before the restart, because it is the log-in of the restart
        // that picks up the orders left over.
        server.behave();
        game.restart();
        popups().closeAllPopups();
        EXPECT_EQ(chipsGained(), store().paidCount() * PACKAGE_CHIPS);
        EXPECT_THAT(store().heldOrders(), IsEmpty());
        EXPECT_FALSE(game.showsText(SUCCESS_TEXT));
    }
};

INSTANTIATE_TEST_SUITE_P(PurchaseScenario, PurchaseSweep, Values("ANDROID", "AMAZON", "IOS"));

TEST_P(PurchaseSweep, APromotedPackageIsBoughtFromTheLobby)
{
    EXPECT_TRUE(game.shows("saleBadge"));
    openStore();
    // Only iOS tells the device's currency.
    const std::string symbol = std::string_view(GetParam()) == "IOS" ? "£" : "$";
    EXPECT_EQ(game.text("package1"), "300,000 " + symbol + "89.99");
    EXPECT_EQ(game.text("package3"), "105,000 " + symbol + "29.99 50% MORE");
    game.tap("package3");
    // The store cannot be closed while the purchase runs.
    EXPECT_FALSE(game.canTap("button_close"));
    game.advance(3s);

    // The line break pins the start of the number. Without it, a text with a longer number that
    // ends in the same digits would match as well.
    EXPECT_TRUE(game.showsText("\n105,000 chips have been added"));
    press("button_ok");
    EXPECT_THAT(stack(), IsEmpty());
    EXPECT_EQ(game.text("balance_component/value"), "205,000");
    EXPECT_THAT(store().heldOrders(), IsEmpty());
    EXPECT_EQ(server.count(CREDITING), 1);
}

TEST_P(PurchaseSweep, WhicheverStepFailsEveryPaidOrderIsCreditedOnce)
{
    // Some texts lack their first letter so that they match both with a capital and without. The
    // faults below make the client log such errors, and which of them appear depends on the store
    // and the fault, so they are allowed and not demanded.
    for (const char* text : {"nventory", "Purchase", "purchase", "consume", "rediting chips", "credit chips"}) {
        log.allowErrors(text);
    }
    // One fault for each round, first in the steps of the store and then in the requests to the
    // server. A store that does not take the planned step simply completes that round's purchase.
    const std::vector<std::function<void()>> faults{
        [&] { store().plan(Step::Inventory, {Fail}); },
        [&] {
            // Outcomes are used up in order, one for each time the step is taken: here the first
            // inventory request succeeds and the second fails.
            store().plan(Step::Inventory, {Approve, Fail});
        },
        [&] {
            store().plan(Step::Inventory, {Approve, Approve, Fail});
        },
        [&] { store().plan(Step::Purchase, {Fail}); },
        [&] { store().plan(Step::Purchase, {Cancel}); },
        [&] { store().plan(Step::Receipt, {Fail}); },
        [&] { store().plan(Step::Consume, {Fail}); },
        [&] { server.fail("google/purchases"); },
        [&] { server.fail(CREDITING); },
        [&] { server.hang(CREDITING); },
        [&] { server.loseAnswer(CREDITING); },
        [&] { server.answer(CREDITING, "{}", 500); },
    };
    for (std::size_t index = 0; index < faults.size(); ++index) {
        SCOPED_TRACE(index);
        faults[index]();
        purchaseFor(2s);
        // An outcome that was not used up, because this store takes the step less often or not at
        // all, would otherwise strike during the restart or in a later round and be blamed on the
        // wrong fault.
        for (const Step step : {Step::Inventory, Step::Receipt, Step::Consume}) {
            store().plan(step, {});
        }
        expectARestartToSettleEverything();
    }
    // Guards against passing on nothing: if no order had ever been paid, 0 chips for 0 orders
    // would satisfy every round above.
    EXPECT_GE(store().paidCount(), 8);
}

TEST_P(PurchaseSweep, WheneverTheClientStopsEveryPaidOrderIsCreditedOnce)
{
    // The store takes 12 frames for a step and the server 2, so these fall into each step of each store.
    for (const int frames : {0, 6, 9, 11, 13, 18, 21, 23, 25, 32, 35, 37, 39, 46, 58}) {
        SCOPED_TRACE(frames);
        // With 0 frames the client is restarted straight after the tap; the larger counts let it
        // get further before it stops. Orders paid in earlier rounds stay in paidCount, so each
        // restart checks them again.
        purchaseFor(engine::Loop::FRAME * frames);
        expectARestartToSettleEverything();
    }
    EXPECT_GE(store().paidCount(), 8);
}

TEST_F(PurchaseScenario, GoogleIsToldThePurchaseIdAndTheLogNoSecrets)
{
    log.expectError("Could not credit chips for order=");
    log.expectError("Problem crediting chips");
    startOn("ANDROID");
    // canConsume is a text here, not the boolean that
    // AnOrderThatTheServerCallsCancelledIsConsumedWithoutChips sends, and the answer is not
    // accepted: the purchase fails and its order stays with the store. The second purchase then
    // ends with a different code.
    server.answer(CREDITING, R"({"canConsume":"true"})");
    EXPECT_THAT(outcomeOf(game, buy(PACKAGE_ID)), HasSubstr("11008"));
    EXPECT_THAT(outcomeOf(game, buy(PACKAGE_ID)), HasSubstr("11017"));

    EXPECT_EQ(server.lastRequest("google/purchases").body,
              "playerId=1001&productId=slots_usd8_buys_15k&gameType=SLOTS");
    // The server's purchase id travels through the store inside the order, so it is still attached
    // to an order that is held for a later attempt.
    EXPECT_EQ(store().heldOrders().at(0).developerPayload, R"({"purchaseId":"1"})");
    const sandbox::Request crediting = server.lastRequest(CREDITING);
    // The signature and the purchase token are taken from the request that was really sent, so the
    // check compares the log with the values of this very run.
    EXPECT_FALSE(log.contains(crediting.text("signature")));
    EXPECT_FALSE(log.contains(engine::Json::parse(crediting.text("orderData"))["purchaseToken"].text()));
    EXPECT_FALSE(log.contains(game.device().get<sandbox::StandInGooglePlay>().billingKey()));

    // Only the store's answer comes after the server has given the purchase its id.
    std::vector<std::string> statusLines;
    for (const sandbox::Request& request : server.requests("log/error")) {
        if (request.text("message").find("STATUS") != std::string::npos) {
            statusLines.push_back(request.field("purchaseId").value_or("none") + " " + request.text("message"));
        }
    }
    // Two purchases were begun but only one was reported as successful by the store: the second
    // ended before that, which is why it has no line with an id.
    EXPECT_THAT(statusLines,
                ElementsAre("none PURCHASE_STATUS: Initiating a purchase", "1 STATUS_SUCCESS: Purchase successful.",
                            "none PURCHASE_STATUS: Initiating a purchase"));
}

TEST_F(PurchaseScenario, GoogleReportsACancelAndSurvivesAFailedReload)
{
    log.allowErrors("nventory");
    startOn("ANDROID");
    store().plan(Step::Purchase, {Cancel});
    EXPECT_THAT(outcomeOf(game, buy(PACKAGE_ID)), HasSubstr("11002"));
    // The third inventory request of this purchase fails, yet the purchase must resolve: its chips
    // are not made to depend on that last look at the inventory.
    store().plan(Step::Inventory, {Approve, Approve, Fail});
    EXPECT_EQ(outcomeOf(game, buy(PACKAGE_ID)), "resolved");
    // Read after both purchases, so the failed reload must not have sent a later failure report
    // that lacks the user's cancel.
    EXPECT_EQ(server.lastRequest("google/failure").text("userCancelled"), "true");
}

TEST_F(PurchaseScenario, GoogleRunsOnceMoreAfterJoiningAnOlderRun)
{
    startOn("ANDROID");
    const PurchasePromise purchase = buy(PACKAGE_ID);
    // Far enough in that the purchase is under way, so the run started from outside overlaps it.
    // The purchase must still find its own order and be credited once, not twice.
    game.advance(0.35s);
    game.service<GoogleInventoryProcessor>().run();
    EXPECT_EQ(outcomeOf(game, purchase), "resolved");
    EXPECT_EQ(chipsGained(), PACKAGE_CHIPS);
}

TEST_F(PurchaseScenario, ASecondPressDoesNotChangeWhatIsReported)
{
    log.expectError("purchase already in progress");
    startOn("ANDROID");
    // Keeps the first purchase open past the second press: the press comes after 3.1 seconds, and
    // the 4 seconds that follow go beyond the store's 5.
    store().delay(Step::Purchase, 5s);
    openStore();
    game.tap(PACKAGE);
    game.advance(3.1s);
    game.tap("package1");
    game.advance(4s);
    // The result names the 15,000 chips of the first package, not the 300,000 of the one pressed
    // later.
    EXPECT_TRUE(game.showsText("\n15,000 chips"));
    EXPECT_EQ(store().paidCount(), 1);
}

TEST_F(PurchaseScenario, WithoutGooglePlayAPurchaseIsRefused)
{
    // Has to happen before the start, so that the client comes up on a device without the service.
    game.device().uninstall<sandbox::StandInGooglePlay>();
    startInLobby();
    EXPECT_THAT(outcomeOf(game, buy(PACKAGE_ID)), HasSubstr("11018"));
}

TEST_F(PurchaseScenario, WithoutApplesStoreAPurchaseIsRefused)
{
    game.setPlatform("IOS");
    game.device().uninstall<sandbox::StandInAppleStore>();
    startInLobby();
    EXPECT_THAT(outcomeOf(game, buy("USD8_BUYS_15K")), HasSubstr("11012"));
}

/// The chips of a credited receipt end the purchase that waits, whichever product the receipt was for: an older one
/// that the store hands over again at the log-in settles it as well, and the store is open for the next.
TEST_F(PurchaseScenario, AnOldAmazonReceiptCreditedDuringAPurchaseSettlesIt)
{
    game.setPlatform("AMAZON");
    // Paid before the client starts, as if left over from an earlier run; the refusal planned next
    // keeps it unsettled until the new purchase is open.
    store().pay(OTHER_ID);
    server.fail(CREDITING);
    startInLobby();
    server.behave();
    // The old receipt is tried again a pause after it was refused, which grows with its refusals.
    store().delay(Step::Purchase, 30s);
    const PurchasePromise purchase = buy(PACKAGE_ID);
    // The store answers the new purchase only after 30 seconds. The old receipt has to be credited
    // within 25, and one second more makes 26 at most, so a promise that is settled by then was
    // settled by the old receipt.
    game.advanceUntil([&] { return chipsGained() == 30'000; }, 25s);
    // Once the server's answer is in, well before the purchase's own answer.
    game.advance(1s);
    EXPECT_FALSE(purchase.pending());
    EXPECT_EQ(outcomeOf(game, purchase), "resolved");
    // The handler must not count itself as busy any longer, although the store had not yet
    // answered the first purchase when it was settled.
    EXPECT_TRUE(Services::purchaseHandler().makePurchase("1001", OTHER_ID, {}));
}

TEST_F(PurchaseScenario, AppleSellsTheServersPackagesAlsoAfterADeferral)
{
    // Each id the client may ask Apple for has to be one that the server's package list knows, or
    // a paid receipt could not be matched to its chips.
    EXPECT_THAT(IosPurchaseHandler::ALL_PACKAGES,
                AllOf(SizeIs(54), IsSupersetOf({"USD3_BUYS_6.25K_P25", "USD90_BUYS_300K_2", "USD70_BUYS_1000K_P400"}),
                      Each(ResultOf(sandbox::findPackage, Ne(std::nullopt)))));
    game.setPlatform("IOS");
    game.device().get<sandbox::StandInAppleStore>().localeId = "en_US";
    startInLobby();
    // A deferred purchase is neither a success nor a failure: after 10 seconds the promise is
    // still open, and outcomeOf then runs the game on until the approval arrives.
    store().plan(Step::Purchase, {Defer});
    const PurchasePromise purchase = buy("USD8_BUYS_15K");
    game.advance(10s);
    EXPECT_TRUE(purchase.pending());
    EXPECT_EQ(outcomeOf(game, purchase), "resolved");
    EXPECT_THAT(server.lastRequest(CREDITING).body, StartsWith("gameType=SLOTS&currency=&amountCash=7.99&"));
}

TEST_F(PurchaseScenario, InvalidCatalogueEntriesAreLeftOut)
{
    log.expectError("returned invalid product");
    log.expectError("with invalid promotion");
    log.expectError("No valid products in response");
    startInLobby();
    // Shared by the three entries, so that they differ only in their id and promotion.
    const std::string fields = R"("chips":10000,"price":1,"currencyLabel":"X","label":"L")";
    server.answer("payments/products",
                  R"({"bestProductId":"bad","mostPopularProductId":"a","chipProducts":[null,{"productId":"a",)" +
                      fields + R"(,"promoId":0,"promoChips":11500},{"productId":"b",)" + fields +
                      R"(,"promoId":1,"promoChips":9100},{"productId":"bad",)" + fields + R"(,"promoChips":1}]})");
    const AvailableChipProducts catalogue = resultOf(game, Services::productService().requestChipProducts());
    ASSERT_THAT(catalogue.chipProducts, SizeIs(2));
    // 11,500 chips over 10,000 are 15 percent more, but 1.15 - 1 falls just short of 0.15 in
    // binary floating point, and with the fraction dropped 14 is left. Likewise 9,100 chips give
    // just above -9, which becomes -8, and 2^32 - 8 is the number expected next.
    EXPECT_EQ(catalogue.chipProducts[0].promotion->promoPercentageIncrease, 14U);
    // Fewer promoted chips than the package's give a share below 0, which wraps round as an unsigned 32-bit number.
    EXPECT_EQ(catalogue.chipProducts[1].promotion->promoPercentageIncrease, 4'294'967'288U);
    EXPECT_EQ(catalogue.mostPopularProductId, "a");
    // The best product named an entry that was left out, since it has promoted chips but no
    // promotion id, so the reference goes with it. The most popular one names a valid entry and
    // stays.
    EXPECT_FALSE(catalogue.bestProductId);

    server.answer("payments/products", "{}");
    EXPECT_THAT(outcomeOf(game, Services::productService().requestChipProducts()), HasSubstr("11015"));
}

/// A catalogue of more packages than the store's two rows hold across the stage shows its first ones, the first last.
TEST_F(PurchaseScenario, ALongCatalogueShowsTheFirstPackagesThatTheRowsHold)
{
    server.setAnswerFilter([](const sandbox::Request& request, std::string bytes) {
        // The filter sees the answers to all requests, and the others have to pass unchanged or
        // the client could not start.
        if (!engine::contains(request.target, "payments/products")) {
            return bytes;
        }
        engine::Json answer = engine::Json::parse(bytes);
        engine::Json entries = engine::Json::array();
        // Three copies of the usual six packages make 18, more than the 12 that fit. The added
        // digit keeps the product ids distinct.
        for (int copy = 0; copy < 3; ++copy) {
            for (engine::Json entry : answer["chipProducts"].items()) {
                entries.push(entry.set("productId", entry["productId"].text() + std::to_string(copy)));
            }
        }
        return answer.set("chipProducts", entries).dump();
    });
    startInLobby();
    openStore();
    // Six to a row across a stage of 1366 by 768.
    EXPECT_TRUE(game.canTap("package12"));
    EXPECT_FALSE(game.shows("package13"));
    EXPECT_EQ(game.text("package12"), "25,000 $2.99 400% MORE");
    // The first entry of the catalogue takes the highest number, package12, and the twelfth, which
    // ends the second copy, becomes package1.
    EXPECT_EQ(game.text("package1"), "300,000 $89.99");
}

/// Only the 21st package of the catalogue has promoted chips: the balance panel lights its sale badge for it, and the
/// store still shows what its rows hold.
TEST_F(PurchaseScenario, APromotionBeyondWhatTheStoreShowsLightsTheSaleBadge)
{
    server.setAnswerFilter([](const sandbox::Request& request, std::string bytes) {
        if (!engine::contains(request.target, "payments/products")) {
            return bytes;
        }
        engine::Json answer = engine::Json::parse(bytes);
        const engine::Json first = answer["chipProducts"][0];
        engine::Json entries = engine::Json::array();
        for (int copy = 0; copy < 21; ++copy) {
            engine::Json entry = engine::Json::object();
            // The copied entry has a promotion of its own, so both of its fields are dropped;
            // otherwise the first copies would light the badge and the last one would prove
            // nothing.
            for (const auto& [key, value] : first.members()) {
                if (key != "promoId" && key != "promoChips") {
                    entry.set(key, value);
                }
            }
            entry.set("productId", "p" + std::to_string(copy));
            // Counting from 0, this is the 21st entry, well beyond the 12 shown. Twice the chips
            // makes a valid promotion of 100 percent.
            if (copy == 20) {
                entry.set("promoId", 9).set("promoChips", entry["chips"].number() * 2);
            }
            entries.push(entry);
        }
        return answer.set("chipProducts", entries).dump();
    });
    startInLobby();
    EXPECT_TRUE(game.shows("saleBadge"));
    openStore();
    EXPECT_TRUE(game.canTap("package12"));
    EXPECT_FALSE(game.shows("package13"));
}

TEST_F(PurchaseScenario, ALateCatalogueDoesNothingToAClosedStore)
{
    startInLobby();
    // Set after the start, so that it is the store's own request for the catalogue that stays
    // unanswered.
    server.hang("payments/products");
    openStore();
    press("button_close");
    // The answer now reaches a popup that is already closed, and no package may appear from it.
    server.release();
    game.advance(1s);
    EXPECT_FALSE(game.shows(PACKAGE));
}

TEST_F(PurchaseScenario, OpeningTheOpenStoreAgainShowsEachPackageOnce)
{
    startInLobby();
    openStore();
    // Compared as a whole list, so a package added a second time would show up as repeated texts.
    const std::vector<std::string> shown = game.texts(Type::GET_CHIPS_POPUP);
    Services::paymentsService().showChipPackages();
    game.advance(1.2s);
    EXPECT_EQ(game.texts(Type::GET_CHIPS_POPUP), shown);
    EXPECT_THAT(stack(), ElementsAre(Type::GET_CHIPS_POPUP));
}

TEST_F(PurchaseScenario, TheLobbyOfferComesFromLevelFiveAndCanBeBought)
{
    startInLobby();
    EXPECT_THAT(stack(), IsEmpty());
    // Changed on the server only; the client learns of the level at its next log-in, hence the
    // restart.
    server.player().experience = sandbox::Level::experienceFor(5);
    game.restart();
    game.waitUntilTappable("button_buy");
    EXPECT_THAT(game.texts(Type::OFFER_POPUP), IsSupersetOf({"25,000", "$2.99"}));
    press("button_buy");
    game.advance(2s);
    EXPECT_THAT(stack(), ElementsAre(Type::GET_CHIPS_FEEDBACK_POPUP));
    EXPECT_EQ(chipsGained(), 25'000);

    // The player still has the level that brought the offer, but having bought it they are not
    // offered it again.
    game.restart();
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(PurchaseScenario, TheSpinOfferComesOnceIn23HoursWhenChipsAreLow)
{
    startInLobby();
    // Sets the time of the last offer, reports a bet and tells whether a popup came up. Closing
    // the popups leaves the stack empty for the next call, which would otherwise count an old
    // popup as its own.
    const auto offered = [&](double balance, double millisSinceLast) {
        Services::storageService().store("spin_offer_timestamp",
                                         engine::numberToText(engine::epochMillis() - millisSinceLast));
        Services::dispatcher().dispatch(BetPlacedCommand{.stake = 50, .newBalance = balance});
        game.advance(1s);
        const bool shown = !stack().empty();
        popups().closeAllPopups();
        return shown;
    };
    // Both limits are tested at their edge. 23 hours are 82,800,000 milliseconds: one chip above
    // 20,000 or one millisecond too early holds the offer back, while meeting both limits exactly
    // brings it up.
    EXPECT_FALSE(offered(20'001, 82'800'000));
    EXPECT_FALSE(offered(20'000, 82'799'999));
    EXPECT_TRUE(offered(20'000, 82'800'000));
}

TEST_F(PurchaseScenario, AKeptOfferTimeThatIsNoInstantUpToNowHoldsNoOfferBack)
{
    startInLobby();
    // The balance stays at the limit of 20,000 that lets the offer through, so the kept time alone
    // decides.
    const auto offered = [&](const std::string& kept) {
        Services::storageService().store("spin_offer_timestamp", kept);
        Services::dispatcher().dispatch(BetPlacedCommand{.stake = 50, .newBalance = 20'000});
        game.advance(1s);
        const bool shown = !stack().empty();
        popups().closeAllPopups();
        return shown;
    };
    const auto fromNow = [](double millis) { return engine::numberToText(engine::epochMillis() + millis); };
    constexpr double DAY = 86'400'000;
    // A time decades ahead, as damage or a clock set right since leave behind, is as good as none.
    for (const char* kept : {"1e308", "9000000000000000", "4e12"}) {
        EXPECT_TRUE(offered(kept)) << kept;
    }
    // One millisecond beyond a day ahead is already ignored, whereas exactly a day, tested at the
    // end, still counts.
    EXPECT_TRUE(offered(fromNow(DAY + 1)));
    EXPECT_TRUE(offered(fromNow(30 * DAY)));
    // A clock may have been set back a little since the offer: up to a day ahead, the time still holds it back.
    EXPECT_FALSE(offered(fromNow(1)));
    EXPECT_FALSE(offered(fromNow(DAY)));
}

TEST_F(PurchaseScenario, TheAdServicesAreStartedAndAnswer)
{
    startInLobby();
    auto& videos = game.device().get<sandbox::StandInRewardedVideo>();
    EXPECT_THAT(videos.starts, SizeIs(2));
    ASSERT_TRUE(Services::fyberAds().isVideoSupported());
    ASSERT_TRUE(TapjoyAdsSDK::isSupported());

    std::vector<std::string> heard;
    FyberVideoAds& video = *FyberVideoAdsCustom::getInstance();
    // Has to be set before the request, because the loaded callback plays the video at once.
    videos.showResult = engine::RewardedVideoSdk::Result::Aborted;
    video.requestVideo(owner, {.loaded = [&] { video.playVideo(); },
                               .error = [&](std::string_view status) { heard.emplace_back(status); },
                               .completed = [&] { heard.emplace_back("completed"); }});
    Services::tapjoyAds().offerwall()->showOfferWall(owner, [&] { heard.emplace_back("closed"); });
    game.advance(0.2s);
    // The wall is there only after the game has advanced. Its dismissal is what calls the closed
    // callback, so that entry comes after the video's; an aborted video must not be reported as
    // completed as well.
    game.device().get<sandbox::StandInOfferWall>().shown->contentDismissed.emit();
    EXPECT_THAT(heard, ElementsAre("STATUS_VIDEO_ABORTED", "closed"));
    EXPECT_EQ(videos.lastParameters["placementId"], "100001");
}

TEST_F(PurchaseScenario, AnOrderThatTheServerCallsCancelledIsConsumedWithoutChips)
{
    log.expectError("Not crediting chips for cancelled purchase");
    startOn("ANDROID");
    // canConsume and the status are separate matters: the order leaves the store, so it is not
    // handed over again, but the purchase fails and no chips are added.
    server.answer(CREDITING, R"({"canConsume":true,"status":"CANCELLED","errorMessage":"Refunded"})");
    EXPECT_THAT(outcomeOf(game, buy(PACKAGE_ID)), HasSubstr("11024"));
    EXPECT_TRUE(log.contains("errorMessage (Refunded)"));
    EXPECT_THAT(store().heldOrders(), IsEmpty());
    EXPECT_EQ(chipsGained(), 0);
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(PurchaseScenario, AmazonWaitsForItsUserAndCreditsAReceiptInOneLoop)
{
    game.setPlatform("AMAZON");
    store().pay(PACKAGE_ID);
    store().delay(Step::UserData, 20s);
    // Keeps the crediting request open, so that the second hand-over below meets a receipt that is
    // still in progress.
    server.hang(CREDITING);
    startInLobby();
    EXPECT_EQ(server.count(CREDITING), 0);
    game.advanceUntil([&] { return server.count(CREDITING) > 0; });
    const std::string orderId = store().heldOrders().at(0).id;
    EXPECT_EQ(server.lastRequest(CREDITING).text("userId"), orderId.substr(0, orderId.find('-')));

    // The store hands the receipt over again while it is still being credited.
    Services::dispatcher().dispatch(PlayerLoggedIn{server.player().id});
    game.advance(6s);
    server.behave();
    server.release();
    game.advance(2s);
    // The 6 seconds above are longer than the first pause of 5 before a retry, so a second loop
    // would have sent its own request by now.
    EXPECT_EQ(server.count(CREDITING), 1);
    EXPECT_EQ(chipsGained(), PACKAGE_CHIPS);
    EXPECT_THAT(store().heldOrders(), IsEmpty());
}

TEST_F(PurchaseScenario, AmazonReceiptsThatTheServerKeepsRefusingAreTriedEverMoreSeldomUntilCredited)
{
    game.setPlatform("AMAZON");
    store().pay(PACKAGE_ID);
    store().pay(OTHER_ID);
    server.fail(CREDITING);
    startInLobby();
    game.advance(10min);
    // Each receipt after 5, 10, 20 ... seconds, and then every five minutes: not twelve a minute for each.
    EXPECT_LE(server.count(CREDITING), 2 * 9);
    EXPECT_LE(server.mostRequestsInAMinute(engine::now() - 5min), 4);

    server.behave();
    // As long as the longest pause, so each receipt gets another attempt, whatever point of its
    // pause it was at.
    game.advance(5min);
    EXPECT_EQ(chipsGained(), PACKAGE_CHIPS + 30'000);
    EXPECT_THAT(store().heldOrders(), IsEmpty());
}

/// A receipt that the store hands over again at a later log-in is tried at once, and goes on in its one loop: the
/// attempt that waited gives way to it, and the pause grows on from where it stood.
TEST_F(PurchaseScenario, AnAmazonReceiptHandedOverAgainIsTriedAtOnceInItsOneLoop)
{
    game.setPlatform("AMAZON");
    store().pay(PACKAGE_ID);
    server.fail(CREDITING);
    startInLobby();
    // The third refusal comes about a minute in, and the next attempt waits some 80 seconds.
    game.advance(2min);
    const auto tried = server.count(CREDITING);
    // The times below rest on this count, since it decides how long the next pause is; with
    // another count they would prove nothing.
    ASSERT_EQ(tried, 3);

    Services::dispatcher().dispatch(PlayerLoggedIn{server.player().id});
    game.advance(1s);
    EXPECT_EQ(server.count(CREDITING), tried + 1);
    // The attempt that waited is gone, and the next waits twice as long.
    game.advance(80s);
    // The attempt that waited would have come due within these 80 seconds. Had it not been given
    // up, the count would be 5 instead of 4.
    EXPECT_EQ(server.count(CREDITING), tried + 1);

    server.behave();
    game.advance(5min);
    EXPECT_EQ(chipsGained(), PACKAGE_CHIPS);
    EXPECT_THAT(store().heldOrders(), IsEmpty());
}

// Does not start the client in a SetUp as PurchaseSweep does, because the order has to be paid
// while the client is stopped.
class RestoredPurchase : public PurchaseScenario, public WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(PurchaseScenario, RestoredPurchase, Values("ANDROID", "AMAZON", "IOS"));

TEST_P(RestoredPurchase, IsCreditedAtTheLogInBeforeTheLobbyHasLoaded)
{
    game.setPlatform(GetParam());
    game.start();
    game.stop();
    // Clears what the first run sent, so that the single crediting request counted at the end
    // belongs to the launch below.
    server.forgetRequests();
    // Apple names its packages in its own way.
    store().pay(std::string_view(GetParam()) == "IOS" ? "USD8_BUYS_15K" : PACKAGE_ID);
    // Each file takes longer than the whole crediting, so the lobby's files are still loading when it is done.
    runtime.package.setDelay(10s);
    game.launch();
    game.advanceUntil([&] { return chipsGained() == PACKAGE_CHIPS && store().heldOrders().empty(); }, 120s);
    // Shows that crediting does not wait for the popups: the order is settled before there is
    // anything that could show a result.
    EXPECT_FALSE(PopupManager::isInstalled());

    runtime.package.setDelay({});
    game.waitUntilShown("lobby", 120s);
    game.advance(2s);
    EXPECT_EQ(game.text("balance_component/value"), "115,000");
    EXPECT_EQ(server.count(CREDITING), 1);
    EXPECT_FALSE(game.showsText(SUCCESS_TEXT));
}

TEST_F(PurchaseScenario, OnTheWebTheNextBalanceAfterTheCashierCountsAsAPurchase)
{
    // The client does not start as a web build, so the web's cashier is reached from a phone's lobby.
    startInLobby();
    Services::globalVars().setPlatform(PlatformEnum::WEB);
    std::vector<std::string> announced;
    Services::bus().on<ChipPackagePurchasedMessage>(
        owner, [&](const ChipPackagePurchasedMessage& message) { announced.push_back(message.toString()); });
    Services::paymentsService().showChipPackages();
    game.advance(1s);
    EXPECT_THAT(stack(), IsEmpty());
    // The first new balance after the cashier was opened is announced as a purchase and the second
    // is not, which leaves one message. Nothing was really bought, so it reports 0 chips and the
    // starting balance.
    for (int request = 0; request < 2; ++request) {
        Services::playerService().requestLatestBalance();
        game.advance(1s);
    }
    EXPECT_THAT(announced, ElementsAre("[ChipPackagePurchasedMessage]: newBalance=100000, chipsPurchased=0"));
}

TEST_F(PurchaseScenario, TheVideoPopupShowsOneStateAtATime)
{
    startInLobby();
    auto& popup = open<FyberVideoAdsPopup>(Type::FYBER_VIDEO);
    // Each state lists all the texts it may show and whether each of the two pictures is visible.
    // The states are run through on one popup, so anything left over from the state before fails
    // the comparison.
    const struct {
        void (FyberVideoAdsPopup::*show)();
        std::vector<std::string> texts;
        bool icon;
        bool chips;
    } STATES[]{
        {&FyberVideoAdsPopup::videoLoadingStarted, {"Loading video..."}, true, false},
        {&FyberVideoAdsPopup::chipsAwarded, {"Congratulations", "You just earned 1000 chips."}, false, true},
        {&FyberVideoAdsPopup::videoAborted, {"Video aborted", "To get chips watch full video."}, false, false},
        {&FyberVideoAdsPopup::reachedDailyLimit, {"Your daily limit reached."}, true, false},
        {&FyberVideoAdsPopup::videoError, {"Video error", "Try again later."}, false, false},
    };
    for (const auto& state : STATES) {
        SCOPED_TRACE(state.texts.front());
        (popup.*state.show)();
        EXPECT_THAT(game.texts(Type::FYBER_VIDEO), UnorderedElementsAreArray(state.texts));
        EXPECT_EQ(game.shows("VIDEO_ICON"), state.icon);
        EXPECT_EQ(game.shows("CHIPS_PIC"), state.chips);
    }
}

using PurchaseScreens = PurchaseScenario;

// The alias gives the tests that take screenshots a suite name of their own while they share the
// same fixture.
TEST_F(PurchaseScreens, StoreOfferAndResult)
{
    startInLobby();
    openStore();
    game.screenshot("chips-store");
    game.tap(PACKAGE);
    game.advance(3s);
    game.screenshot("chips-purchased");
    press("button_ok");
    // Asks for the offer directly with level 5, which spares the change of experience and the
    // restart that the lobby offer otherwise needs.
    Services::specialOfferMediator().showLobbyOffer(5);
    game.advance(1s);
    game.screenshot("chips-offer");
    press("button_close");
    auto& video = open<FyberVideoAdsPopup>(Type::FYBER_VIDEO);
    video.chipsAwarded();
    game.screenshot("chips-video");
    video.videoLoadingStarted();
    game.screenshot("chips-video-loading");
    video.reachedDailyLimit();
    game.screenshot("chips-video-limit");
    video.videoAborted();
    game.screenshot("chips-video-aborted");
    video.close();

    installFrameworkRegistry();
    open(Type::LOW_ON_CHIPS);
    game.screenshot("chips-low-plain");
}

/// A package that the server gives away, priced 0, is sold like any other and shows its currency alone.
TEST_F(PurchaseScreens, APackageGivenAwayShowsItsCurrencyAloneBesideTheOthers)
{
    server.setAnswerFilter([](const sandbox::Request& request, std::string bytes) {
        if (!engine::contains(request.target, "payments/products")) {
            return bytes;
        }
        const engine::Json answer = engine::Json::parse(bytes);
        engine::Json changed = engine::Json::object();
        // Rebuilds the answer member by member: lists are replaced by their changed copies, and
        // plain values such as a product id are kept as they are.
        for (const auto& [key, value] : answer.members()) {
            engine::Json entries = engine::Json::array();
            for (engine::Json entry : value.items()) {
                entries.push(entry["productId"].text() == PACKAGE_ID ? entry.set("price", 0) : entry);
            }
            changed.set(key, value.isArray() ? entries : value);
        }
        return changed.dump();
    });
    startInLobby();
    openStore();
    game.screenshot("chips-store-package-given-away");
    EXPECT_EQ(game.text(PACKAGE), "15,000 $");
    EXPECT_EQ(game.text("package1"), "300,000 $89.99");
    EXPECT_EQ(game.text("package6"), "25,000 $2.99 400% MORE");

    game.tap(PACKAGE);
    game.advance(3s);
    EXPECT_TRUE(game.showsText("\n15,000 chips have been added"));
    EXPECT_EQ(chipsGained(), PACKAGE_CHIPS);
}

// Starts from a seat at a table instead of the lobby. buyFromTheStore does not open the store, so
// each test must first have reached it by its own route.
class TablePurchaseScreens : public testing_support::TableScenario {
protected:
    /// Buys the package from the open store and closes the result.
    void buyFromTheStore()
    {
        game.advance(1.5s);
        game.tap(PACKAGE);
        game.advance(4s);
        game.tap("button_ok");
        game.advance(1s);
    }
};

TEST_F(TablePurchaseScreens, LowChipsLeadToTheStoreAndANewBalance)
{
    sitDown();
    // Changed only on the server after sitting down, so the client still believes it can pay and
    // learns otherwise from the spin.
    server.player().balance = 0;
    game.tap("spinButton");
    game.waitUntilShown(PopupManager::LOW_ON_CHIPS);
    game.advance(1s);
    game.screenshot("chips-low");
    game.tap("button_buy");
    buyFromTheStore();
    EXPECT_EQ(shownBalance(), PACKAGE_CHIPS);
}

TEST_F(TablePurchaseScreens, ABetBeyondTheBalanceOffersChipsFromTheBetAdjuster)
{
    sitDown();
    server.player().balance = 60;
    // Here the client has to know the balance of 60 beforehand, because it is the bet adjuster
    // that notices the bet going beyond it and offers chips.
    Services::playerService().requestLatestBalance();
    game.advance(1s);
    game.tap("increaseBetButton");
    game.tap("increaseBetButton");
    game.tap("buyChipsButton");
    buyFromTheStore();
    EXPECT_EQ(shownBalance(), 60 + PACKAGE_CHIPS);
}

TEST_F(TablePurchaseScreens, ANewLevelIsShownAfterTheSpinAndGoesByItself)
{
    sitDown();
    // Sent before the spin, but the popup is awaited only after it. It then has to vanish without
    // a tap within the 3.6 seconds that follow.
    Services::dispatcher().dispatch(PlayerLevelUpMessage{.level = 2, .chipReward = 5000});
    game.tap("spinButton");
    game.waitUntilShown("reward");
    game.advance(2s);
    EXPECT_EQ(game.text("reward"), "5000");
    game.screenshot("level-up");
    game.advance(1.6s);
    EXPECT_FALSE(game.shows(RHPopupManager::LEVELUP_POPUP));
}

}
