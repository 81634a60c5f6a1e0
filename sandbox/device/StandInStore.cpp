#include "sandbox/device/StandInStore.hpp"

#include "engine/core/Json.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/runtime/Storage.hpp"

#include <cmath>

namespace sandbox {

using engine::Json;

namespace {

constexpr std::string_view STORE = "device.appStore";
constexpr std::string_view LEDGER = "ledger";

Json readLedger(engine::Storage& storage)
{
    // A device that has not stored a ledger yet counts as having an empty one.
    return Json::parse(storage.read(STORE, LEDGER).value_or("{}"));
}

}

StandInStore::StandInStore(engine::Storage& storage, std::string account)
    : _storage(storage)
    , _account(std::move(account))
{
}

std::vector<StandInStore::Order> StandInStore::heldOrders() const
{
    const Json ledger = readLedger(_storage);
    std::vector<Order> held;
    for (const Json& order : ledger["held"].items()) {
        held.push_back(
            {order["id"].text(), order["productId"].text(), order["payload"].text(), order["time"].number()});
    }
    return held;
}

int StandInStore::paidCount() const
{
    return engine::clampToInt(readLedger(_storage)["paid"].number());
}

StandInStore::Order StandInStore::pay(const std::string& productId, const std::string& developerPayload)
{
    // The count includes closed orders, so an id is not used again after its order is consumed.
    // With account "a" and two orders ever paid for, the next id is "a-3", even if neither is
    // still held.
    const int number = paidCount() + 1;
    std::vector<Order> held = heldOrders();
    held.push_back({_account + "-" + std::to_string(number), productId, developerPayload, engine::epochMillis()});
    save(held, number);
    return held.back();
}

void StandInStore::answer(Step step, std::function<void(Outcome)> action)
{
    Outcome outcome = Outcome::Approve;
    // The outcome is taken now, not when the answer is due, so planned outcomes go to requests in
    // the order they were made, even if their delays change. Once the plan is used up, requests
    // are approved again.
    if (std::deque<Outcome>& planned = _plans[step]; !planned.empty()) {
        outcome = planned.front();
        planned.pop_front();
    }
    engine::after(lifetime(), ANSWER_TIME + _delays[step], [outcome, action = std::move(action)] { action(outcome); });
}

void StandInStore::close(const std::string& orderId)
{
    std::vector<Order> held = heldOrders();
    std::erase_if(held, [&](const Order& order) { return order.id == orderId; });
    // The paid count stays as it was, because the next order number comes from it. An unknown id
    // changes nothing.
    save(held, paidCount());
}

std::optional<double> StandInStore::priceOf(std::string_view productId)
{
    // "Chips_USD5" becomes "chips_" and "5", which gives (500 - 1) / 100 = 4.99. Working in cents
    // keeps whole dollar amounts exact until the one division. An id without "usd" has a single
    // piece, ends up as not-a-number and has no price.
    const std::vector<std::string> pieces = engine::split(engine::toLowerCase(productId), "usd");
    const double dollars = pieces.size() > 1 ? engine::leadingNumber(pieces[1]) : engine::NOT_A_NUMBER;
    return std::isnan(dollars) ? std::nullopt : std::optional((dollars * 100 - 1) / 100);
}

void StandInStore::save(const std::vector<Order>& held, int paid)
{
    Json orders = Json::array();
    for (const Order& order : held) {
        orders.push(Json::object({{"id", order.id},
                                  {"productId", order.productId},
                                  {"payload", order.developerPayload},
                                  {"time", order.time}}));
    }
    _storage.write(STORE, LEDGER, Json::object({{"held", orders}, {"paid", paid}}).dump());
}

}
