#pragma once

#include "sandbox/server/Module.hpp"
#include "sandbox/server/http/Request.hpp"

namespace sandbox {

struct Player;

/// The catalogue, and the crediting of what the three stand-in app stores have sold. An order is credited once,
/// whoever sends it, and a repeat is answered as accepted.
class Payments final : public Module {
public:
    explicit Payments(Server& server);

private:
    Reply startGooglePurchase(const Request& request);
    Reply creditGoogleOrder(Player& player, const Request& request);
    Reply creditAmazonReceipt(Player& player, const Request& request);
    Reply creditAppleTransaction(Player& player, const Request& request);
    /// The order's chips, or none if it cannot be accepted.
    std::optional<int> credit(Player& player, const std::string& orderId, std::string_view productId);
    bool isCredited(const std::string& orderId) const;

    int _lastPurchaseId = 0;
};

}
