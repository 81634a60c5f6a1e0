#pragma once

#include "engine/core/Json.hpp"

namespace reelhaven {

/// A read-only view of one merged remote configuration.
class Configuration {
public:
    explicit Configuration(engine::Json values)
        : _values(std::move(values))
    {
    }

    engine::OptionalText getProperty(std::string_view key) const { return _values[key].optionalText(); }

private:
    engine::Json _values;
};

/// Sent after every merge.
struct ConfigurationChanged {
    Configuration configuration;
};

}
