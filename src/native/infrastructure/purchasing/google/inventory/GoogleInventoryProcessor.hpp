#pragma once

#include "engine/container/Service.hpp"
#include "native/infrastructure/purchasing/google/inventory/InventoryProcessorContext.hpp"

namespace reelhaven {

class ConfigurationService;
class GoogleBillingAdapter;
class InventoryLoader;
class ManagedPromiseFactory;
class PurchaseConsumer;
class PurchaseProcessor;

struct InventoryResult {
    /// About the product being bought, if the run came across it.
    std::optional<engine::Json> serverResponse;
    std::vector<Purchase> purchasesStillInInventory;
};

/// Has every purchase that the player owns at Google Play credited, and only then consumes it. This is the second half
/// of each purchase, and it recovers the interrupted ones at log-in and before the next purchase.
class GoogleInventoryProcessor final : public engine::Service {
public:
    GoogleInventoryProcessor(GoogleBillingAdapter& billing, InventoryLoader& loader, PurchaseProcessor& processor,
                             PurchaseConsumer& consumer, ManagedPromiseFactory& promises,
                             ConfigurationService& configuration);

    static void wire(engine::Wiring<GoogleInventoryProcessor>& wiring);

    void initialise();
    /// Joins a run that is under way, whatever its product. Fails at once where billing is not supported.
    engine::Promise<InventoryResult> run(const engine::OptionalText& productBeingPurchased = {});

private:
    void handlePlayerChanged();
    void processState(const InventoryContextPtr& context);
    void driveAfter(const InventoryStep& step);
    void onLoadFailed(const InventoryProcessorContext& context);
    void succeed(const InventoryProcessorContext& context);
    engine::Deferred<InventoryResult> endRun();
    void runAgainIfAsked();

    GoogleBillingAdapter& _billing;
    InventoryLoader& _loader;
    PurchaseProcessor& _processor;
    PurchaseConsumer& _consumer;
    ManagedPromiseFactory& _promises;
    ConfigurationService& _configuration;
    std::optional<engine::Deferred<InventoryResult>> _run;
    /// A player logged in while a run was under way.
    bool _runAgain = false;
};

}
