#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Promise.hpp"
#include "engine/net/Form.hpp"

#include <variant>

namespace reelhaven {

class ConfigurationService;
class ManagedPromiseFactory;
class OrvaneWebApi;

/// What the game server is told about a Google Play purchase before it is paid for.
class IPurchaseService {
public:
    struct StartedPurchase {
        engine::OptionalText purchaseId;
    };

    virtual ~IPurchaseService() = default;

    virtual engine::Promise<StartedPurchase> initiatePurchase(const std::string& playerId, const std::string& productId,
                                                              const engine::OptionalText& promotionId) = 0;
    /// Never settles: crediting is the work of IOrvaneGooglePurchaseProcessor.
    virtual engine::Promise<> creditPurchase(const engine::Form& parameters) = 0;
    virtual void logFailedPurchase(engine::Form parameters, int errorCode) = 0;
};

class OrvanePurchaseService final : public engine::Service, public IPurchaseService {
public:
    OrvanePurchaseService(ManagedPromiseFactory& promises, ConfigurationService& configuration, OrvaneWebApi& webApi);

    engine::Promise<StartedPurchase> initiatePurchase(const std::string& playerId, const std::string& productId,
                                                      const engine::OptionalText& promotionId) override;
    engine::Promise<> creditPurchase(const engine::Form& parameters) override;
    void logFailedPurchase(engine::Form parameters, int errorCode) override;

    /// Reads the server's answer to the start of a purchase: the purchase, or why the server would not start it. It
    /// never fails.
    static std::variant<StartedPurchase, engine::ErrorPtr> readStartedPurchase(const engine::Json& answer);

private:
    ManagedPromiseFactory& _promises;
    ConfigurationService& _configuration;
    OrvaneWebApi& _webApi;
};

}
