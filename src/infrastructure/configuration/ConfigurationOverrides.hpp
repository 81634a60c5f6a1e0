#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Text.hpp"

namespace reelhaven {

class StorageService;

/// The settings that a developer can override in a device's local storage.
class ConfigurationOverrides final : public engine::Service {
public:
    explicit ConfigurationOverrides(StorageService& storage)
        : _storage(storage)
    {
    }

    engine::OptionalText baseConfigurationUrl() const { return overrideOf("override.baseConfigurationUrl"); }

    /// Applies the log viewer's host and the root level. A level that is unknown only gives a warning.
    void configureLogging() const;

private:
    /// An empty text overrides nothing.
    engine::OptionalText overrideOf(const std::string& key) const;

    StorageService& _storage;
};

}
