#pragma once

#include "infrastructure/logging/Secrets.hpp"

namespace reelhaven {

/// One purchase as Google Play reports it.
struct Purchase {
    std::string productId;
    std::string orderId;
    /// The store's order data, a JSON text that the signature covers.
    std::string payload;
    std::string signature;
    std::string purchaseToken;

    static Purchase copy(const Purchase& purchase) { return purchase; }

    /// Leaves out what would let a reader claim the chips.
    std::string toString() const
    {
        return "Purchase{_productId=" + productId + ",_orderId=" + orderId +
               ",_payload=" + std::string(masked(payload)) + ",_signature=" + std::string(masked(signature)) +
               ",_purchaseToken=" + std::string(masked(purchaseToken)) + "}";
    }
};

}
