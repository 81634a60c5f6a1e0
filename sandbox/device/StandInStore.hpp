#pragma once

#include "engine/core/Clock.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/core/Text.hpp"

#include <deque>
#include <functional>
#include <map>

namespace engine {

class Storage;

}

namespace sandbox {

/// What the three stand-in app stores have in common: a ledger that survives a restart, and answers that come a moment
/// later. No money moves. Every step is approved unless a test has planned otherwise.
class StandInStore : protected engine::Owner {
public:
    enum class Step { Inventory, Purchase, Consume, Details, UserData, Receipt };
    /// Only a purchase can be cancelled, and only Apple's deferred: it is then approved after `DEFERRAL`.
    enum class Outcome { Approve, Fail, Cancel, Defer };

    static constexpr engine::Seconds ANSWER_TIME{0.2};
    static constexpr engine::Seconds DEFERRAL{30};

    struct Order {
        std::string id;
        std::string productId;
        std::string developerPayload;
        double time = 0;
    };

    /// The account tells this device's orders from those of others.
    StandInStore(engine::Storage& storage, std::string account);

    /// The orders that are paid for and that the client has not yet closed.
    std::vector<Order> heldOrders() const;
    /// How many orders were ever paid for.
    int paidCount() const;
    /// Takes a payment without telling the client.
    Order pay(const std::string& productId, const std::string& developerPayload = {});

    /// Sets the outcomes of the next requests of one kind.
    void plan(Step step, std::deque<Outcome> outcomes) { _plans[step] = std::move(outcomes); }
    void delay(Step step, engine::Seconds time) { _delays[step] = time; }

protected:
    const std::string& account() const { return _account; }
    void answer(Step step, std::function<void(Outcome)> action);
    void close(const std::string& orderId);

    /// The price that a product's id names after "usd", less a cent. None for an id that is not the game's.
    static std::optional<double> priceOf(std::string_view productId);

private:
    void save(const std::vector<Order>& held, int paid);

    engine::Storage& _storage;
    std::string _account;
    std::map<Step, std::deque<Outcome>> _plans;
    std::map<Step, engine::Seconds> _delays;
};

}
