#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Error.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Promise.hpp"

namespace reelhaven {

class ConfigurationService;
class ManagedPromiseFactory;
class OrvaneWebApi;
struct Purchase;

/// Has the game server credit a Google Play purchase.
class IOrvaneGooglePurchaseProcessor {
public:
    virtual ~IOrvaneGooglePurchaseProcessor() = default;

    /// Resolves with the server's answer if that allows the purchase to be consumed, whatever its status.
    virtual engine::Promise<engine::Json> processPurchase(const Purchase& purchase) = 0;
};

class OrvanePurchaseProcessor final : public engine::Service, public IOrvaneGooglePurchaseProcessor {
public:
    OrvanePurchaseProcessor(ManagedPromiseFactory& promises, ConfigurationService& configuration, OrvaneWebApi& webApi);

    engine::Promise<engine::Json> processPurchase(const Purchase& purchase) override;

    /// Why the server's answer to a purchase's receipt does not allow the purchase to be consumed, or null where it
    /// does. It never fails.
    static engine::ErrorPtr refusalIn(const engine::Json& answer);

private:
    ManagedPromiseFactory& _promises;
    ConfigurationService& _configuration;
    OrvaneWebApi& _webApi;
};

}
