/*
 * Answers each purchase with a promise that is already rejected, whatever the product or number.
 */
#pragma once

#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"
#include "infrastructure/payments/FacebookPaymentsPlatformSupport.hpp"

namespace reelhaven {

/// The social network takes no payments on a mobile device, so every purchase is refused.
class NativeFacebookPayments final : public engine::Service, public FacebookPaymentsPlatformSupport {
public:
    explicit NativeFacebookPayments(ManagedPromiseFactory& promises)
        : _promises(promises)
    {
    }

    // The refusal travels in the promise and not as a C++ exception, so callers handle it like any
    // failed purchase; both arguments go unread.
    engine::Promise<> purchaseProduct(const std::string&, std::uint32_t) override
    {
        const auto result = _promises.create("native-facebook-payments#purchase-product");
        result.reject(makeError(OrvaneErrorCodes::GENERIC_ERROR, "facebook payments not supported"));
        return result.promise();
    }

private:
    ManagedPromiseFactory& _promises;
};

}
