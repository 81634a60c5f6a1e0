/*
 * Declares an interface with a single purchase call, whose outcome reaches the caller through a
 * promise without a value.
 */
#pragma once

#include "engine/core/Promise.hpp"

#include <cstdint>
#include <string>

namespace reelhaven {

/// Paying through the social network.
class FacebookPaymentsPlatformSupport {
public:
    virtual ~FacebookPaymentsPlatformSupport() = default;

    virtual engine::Promise<> purchaseProduct(const std::string& productId, std::uint32_t promotionId) = 0;
};

}
