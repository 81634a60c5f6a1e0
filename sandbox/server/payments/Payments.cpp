/*
 * Offers the chip packages and credits what the stores report as sold. Each receipt route makes
 * its own check of the request and then hands the order and product ids to credit, which finds the
 * package, adds the chips unless the order is already noted, saves, and schedules a push of the
 * balance. Credited orders are noted in the state of the player who got the chips, but looked up
 * across all players. Starting a Google purchase credits nothing.
 */
#include "sandbox/server/payments/Payments.hpp"

#include "engine/core/Crypto.hpp"
#include "engine/core/Loop.hpp"
#include "sandbox/server/Server.hpp"
#include "sandbox/server/payments/Packages.hpp"

#include <algorithm>

namespace sandbox {

using engine::Json;

namespace {

constexpr const char* CREDITED_ORDERS = "creditedOrders";

/// The client starts to wait for the new balance only when it has closed the order at the store.
constexpr engine::Seconds BALANCE_DELAY{1};

Reply catalogue(const Player&, const Request& request)
{
    // The argument is the last segment of the route. Anything but IOS gets the lower-case ids.
    const bool apple = request.arguments[0] == "IOS";
    const std::vector<Package> packages = packagesOnOffer();
    Json products = Json::array();
    for (const Package& package : packages) {
        // The price lies one cent below the whole dollars: 3 dollars become 299 / 100 = 2.99. The
        // chips field leaves out the extra, while the label counts it in, so 70'000 with 50
        // percent is labelled 105000 chips.
        Json product = Json::object({{"productId", package.productId(apple)},
                                     {"chips", package.baseChips},
                                     {"price", (package.dollars * 100 - 1) / 100.0},
                                     {"currencyLabel", "$"},
                                     {"label", std::to_string(package.chips()) + " chips"}});
        // The promoId is the percentage itself, the same number that startGooglePurchase compares
        // with a promotionId.
        if (package.extra > 0) {
            product.set("promoId", package.extra).set("promoChips", package.chips());
        }
        products.push(product);
    }
    // This relies on the offer being sorted by size and not empty.
    return jsonReply(Json::object({{"chipProducts", products},
                                   {"mostPopularProductId", packages.front().productId(apple)},
                                   {"bestProductId", packages.back().productId(apple)}}));
}

}

Payments::Payments(Server& server)
    : Module(server)
{
    server.addPlayerRoute("GET api/1.0/payments/products/{}", catalogue);
    server.addPlayerRoute("POST api/1.0/payments/android/google/purchases",
                          [this](const Player&, const Request& request) { return startGooglePurchase(request); });
    server.addPlayerRoute("POST api/1.0/payments/android/{}/failure",
                          [](const Player&, const Request&) { return jsonReply(); });
    server.addPlayerRoute("POST api/1.0/payments/android/google/receipt",
                          std::bind_front(&Payments::creditGoogleOrder, this));
    server.addPlayerRoute("POST api/2.0/payments/android/amazon/receipt",
                          std::bind_front(&Payments::creditAmazonReceipt, this));
    server.addPlayerRoute("POST payment/itunes/transactionReceipt",
                          std::bind_front(&Payments::creditAppleTransaction, this));
}

Reply Payments::startGooglePurchase(const Request& request)
{
    const std::optional<Package> package = findPackage(request.text("productId"));
    if (!package) {
        return jsonReply(Json::object({{"status", "FAILED"}, {"errorMessage", "No such product"}}));
    }
    // A request without a promotionId passes. One that has it must name the percentage found in
    // the product id, such as 50 for an id that ends in P50, or 0 for one without a promotion.
    if (const engine::OptionalText promotion = request.field("promotionId");
        promotion && promotion != std::to_string(package->extra)) {
        return jsonReply(Json::object({{"status", "STALE_PROMOTION"}, {"errorMessage", "The promotion is over"}}));
    }
    // The counter is kept in memory alone, so numbering begins at 1 again after a restart.
    return jsonReply(Json::object({{"status", "CREATED"}, {"purchaseId", ++_lastPurchaseId}}));
}

Reply Payments::creditGoogleOrder(Player& player, const Request& request)
{
    const std::string data = request.text("orderData");
    // The signature must be the SHA-1 of the order's text in hexadecimal, taken before parsing. On
    // a mismatch the order stays an empty Json, both ids fall back to empty texts, and credit
    // refuses them like any other bad order.
    const Json order = request.text("signature") == engine::sha1Hex(data) ? Json::parse(data) : Json();
    const std::optional<int> chips = credit(player, order["orderId"].textOr(""), order["productId"].textOr(""));

    // A repeated order has its chips here too, so a client that missed the first answer can still
    // consume it.
    Json answer = Json::object({{"status", chips ? "SUCCESS" : "NOT_CREDITED"},
                                {"canConsume", chips.has_value()},
                                {"productId", order["productId"]},
                                {"orderId", order["orderId"]}});
    return jsonReply(chips ? answer.set("chips", *chips) : answer.set("errorMessage", "The order is not valid"));
}

Reply Payments::creditAmazonReceipt(Player& player, const Request& request)
{
    // The user id must be tested first: credit changes the balance, and it is not called once the
    // left side is false.
    const bool accepted =
        !request.text("userId").empty() && credit(player, request.text("receiptId"), request.text("productId"));
    return jsonReply(Json::object({{"status", accepted ? "SUCCESS" : "FAILED"}}));
}

Reply Payments::creditAppleTransaction(Player& player, const Request& request)
{
    const bool accepted = !request.text("transactionReceipt").empty() &&
                          credit(player, request.text("transactionIdentifier"), request.text("productIdentifier"));
    // A refusal is told by the HTTP status here, not by a status field as for the other two
    // stores.
    return accepted ? jsonReply() : textReply("The transaction is not valid", status::BAD_REQUEST);
}

std::optional<int> Payments::credit(Player& player, const std::string& orderId, std::string_view productId)
{
    const std::optional<Package> package = findPackage(productId);
    if (!package || orderId.empty()) {
        return std::nullopt;
    }
    // A repeat skips this block but still gets the balance push and the chips as its result, just
    // like the first time.
    if (!isCredited(orderId)) {
        // The order is noted before the save below, so the note and the chips reach the state file
        // together.
        player.state.set(CREDITED_ORDERS, Json(player.state[CREDITED_ORDERS]).push(orderId));
        Players::addChips(player, package->chips());
        // The client closes the order on this answer, so the chips must outlast a crash from here on.
        server().save();
    }
    // The reference to the player may be held until the timer fires, because players are never
    // removed. The timer is tied to this module's lifetime, as it uses the module too.
    engine::after(lifetime(), BALANCE_DELAY, [this, &player] { server().players().pushBalance(player); });
    return package->chips();
}

bool Payments::isCredited(const std::string& orderId) const
{
    // Looking through every player keeps an order credited to one account from being credited
    // again to another.
    return std::ranges::any_of(server().players().all(), [&](const Player& player) {
        return std::ranges::count(player.state[CREDITED_ORDERS].items(), Json(orderId)) > 0;
    });
}

}
