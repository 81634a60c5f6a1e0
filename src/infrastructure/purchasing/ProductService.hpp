#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Promise.hpp"
#include "infrastructure/purchasing/ChipProduct.hpp"

namespace reelhaven {

class ConfigurationService;
class DevicePropertyService;
class ManagedPromiseFactory;
class OrvaneWebApi;

/// Fetches the packages that the server offers on this platform. Nothing is cached.
class ProductService final : public engine::Service {
public:
    ProductService(ManagedPromiseFactory& promises, ConfigurationService& configuration, DevicePropertyService& device,
                   OrvaneWebApi& webApi);

    /// Entries that cannot be used are left out. It fails if none is left.
    engine::Promise<AvailableChipProducts> requestChipProducts();
    /// Logs the entries that it refuses.
    static bool rawProductIsValid(const engine::Json& entry);

    /// Reads the packages of the reply that can be used, priced in the device's currency. It never fails.
    static AvailableChipProducts readCatalogue(const engine::Json& answer, const engine::OptionalText& currencyCode);

private:
    ManagedPromiseFactory& _promises;
    ConfigurationService& _configuration;
    DevicePropertyService& _device;
    OrvaneWebApi& _webApi;
};

}
