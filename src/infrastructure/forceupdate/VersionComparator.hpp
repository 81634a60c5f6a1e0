#pragma once

#include <string_view>

namespace reelhaven {

class ConfigurationService;

/// Compares a version, numbers joined by dots, with the latest and the minimum one of the remote configuration.
class VersionComparator {
public:
    enum class Action { VERSION_UPDATED, VERSION_UPDATE_RECOMMENDED, VERSION_UPDATE_FORCED };

    explicit VersionComparator(const ConfigurationService& configuration)
        : _configuration(configuration)
    {
    }

    /// A client of exactly the minimum version is forced too. A missing or unreadable setting forces nobody.
    Action upgradeAction(std::string_view clientVersion) const;

    /// Of the components that only `a` has, just the first counts.
    static bool isGreaterThan(std::string_view a, std::string_view b);

private:
    const ConfigurationService& _configuration;
};

}
