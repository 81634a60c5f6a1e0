#pragma once

#include "infrastructure/configuration/ConfigurationService.hpp"

namespace reelhaven {

/// The configured server URL followed by the path as it is written. Before the configuration has named a server the
/// result is no URL, and a request to it fails.
inline std::string serverUrlOf(const ConfigurationService& configuration, std::string_view path)
{
    return configuration.serverUrl().value_or("").append(path);
}

}
