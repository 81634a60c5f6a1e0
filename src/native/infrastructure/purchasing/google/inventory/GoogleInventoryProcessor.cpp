#include "native/infrastructure/purchasing/google/inventory/GoogleInventoryProcessor.hpp"

#include "engine/container/Wiring.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/login/LoginMessages.hpp"
#include "native/infrastructure/purchasing/google/GoogleBillingAdapter.hpp"
#include "native/infrastructure/purchasing/google/inventory/InventoryLoader.hpp"
#include "native/infrastructure/purchasing/google/inventory/PurchaseConsumer.hpp"
#include "native/infrastructure/purchasing/google/inventory/PurchaseProcessor.hpp"

namespace reelhaven {

using namespace OrvaneErrorCodes;

namespace {

constexpr OrvaneLogger LOG("GoogleInventoryProcessor");

constexpr engine::Milliseconds RUN_WATCHDOG{60'000};

}

GoogleInventoryProcessor::GoogleInventoryProcessor(GoogleBillingAdapter& billing, InventoryLoader& loader,
                                                   PurchaseProcessor& processor, PurchaseConsumer& consumer,
                                                   ManagedPromiseFactory& promises, ConfigurationService& configuration)
    : _billing(billing)
    , _loader(loader)
    , _processor(processor)
    , _consumer(consumer)
    , _promises(promises)
    , _configuration(configuration)
{
}

void GoogleInventoryProcessor::wire(engine::Wiring<GoogleInventoryProcessor>& wiring)
{
    wiring.on<PlayerLoggedIn>(&GoogleInventoryProcessor::handlePlayerChanged);
}

void GoogleInventoryProcessor::initialise()
{
    _loader.initialise();
    _consumer.initialise();
}

engine::Promise<InventoryResult> GoogleInventoryProcessor::run(const engine::OptionalText& productBeingPurchased)
{
    if (!_billing.isSupported()) {
        return engine::Promise<InventoryResult>::rejected(makeError(GENERIC_ERROR, "In-app billing not supported."));
    }
    if (_run) {
        return _run->promise();
    }
    _run = _promises.create<InventoryResult>("google-inventory-processor#run", RUN_WATCHDOG);
    engine::Promise<InventoryResult> result = _run->promise();
    processState(std::make_shared<InventoryProcessorContext>(
        InventoryProcessorContext{.productBeingPurchased = productBeingPurchased}));
    return result;
}

void GoogleInventoryProcessor::handlePlayerChanged()
{
    if (!isPlatform(PlatformEnum::ANDROID, _configuration.platform())) {
        return;
    }
    if (_run) {
        // The run under way may be refused for the session before this one, and would leave the purchases of this
        // player where they are; they are looked at again once it has ended.
        _runAgain = true;
        return;
    }
    run();
}

void GoogleInventoryProcessor::processState(const InventoryContextPtr& context)
{
    using enum InventoryProcessorStateEnum;
    switch (context->state) {
    case IDLE:
        context->state = LOADING_INVENTORY;
        return driveAfter(_loader.loadInventory(context));
    case PROCESS_NEXT_PURCHASE:
        return driveAfter(_processor.processNextPurchase(context));
    case CONSUME_PURCHASE:
        return driveAfter(_consumer.consumePurchaseBeingProcessed(context));
    case PROCESSING_PURCHASES_COMPLETE:
        return driveAfter(_loader.loadInventoryPostConsume(context));
    case FAILED_TO_LOAD_INVENTORY:
        return onLoadFailed(*context);
    case INVENTORY_EMPTY:
    case NO_PURCHASES_CONSUMED:
    case INVENTORY_RELOADED:
        return succeed(*context);
    default:
        throw engine::Error("Inventory processor unknown state: " + context->toString());
    }
}

void GoogleInventoryProcessor::driveAfter(const InventoryStep& step)
{
    step.then(lifetime(), [this](const InventoryContextPtr& context) { processState(context); });
}

void GoogleInventoryProcessor::onLoadFailed(const InventoryProcessorContext& context)
{
    const auto error =
        makeError(GOOGLE_INVENTORY_PROCESSOR_FAILED_TO_RUN, "Inventory processor failed to run", context.lastError);
    LOG.error("Failed to load inventory", error);

    // The reload is only a check. What the server has answered about the purchase stands.
    if (context.serverResponseForProductBeingPurchased) {
        succeed(context);
    } else {
        endRun().reject(error);
        runAgainIfAsked();
    }
}

void GoogleInventoryProcessor::succeed(const InventoryProcessorContext& context)
{
    endRun().resolve(
        InventoryResult{context.serverResponseForProductBeingPurchased, context.purchasesStillInInventory});
    runAgainIfAsked();
}

/// The run is over before its callers hear of it, since one of them may start the next.
engine::Deferred<InventoryResult> GoogleInventoryProcessor::endRun()
{
    return std::exchange(_run, std::nullopt).value();
}

/// Only once every caller of the run that ended has heard of it: a purchase that one of them goes on with starts its
/// own run for its product, which then looks at the inventory for the new session as well. A run without a product,
/// started first, would take that purchase's call in and leave it without the server's answer for it.
void GoogleInventoryProcessor::runAgainIfAsked()
{
    if (std::exchange(_runAgain, false) && !_run) {
        run();
    }
}

}
