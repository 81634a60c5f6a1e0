/*
 * Ranks dotted versions number by number and turns the client's rank into an update action. The
 * latest version is compared first, so the minimum matters only to a client behind the latest.
 * Both comparisons share one reading of components, in which text that is no number becomes NaN
 * and is logged.
 */
#include "infrastructure/forceupdate/VersionComparator.hpp"

#include "engine/core/Numbers.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"

#include <algorithm>
#include <cmath>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("VersionComparator");

double readComponent(const std::string& component)
{
    const double value = engine::textToNumber(component);
    if (std::isnan(value)) {
        LOG.error("ERROR: Unsupported version component: " + component);
    }
    return value;
}

bool isReadable(std::string_view version)
{
    return std::ranges::none_of(engine::split(version, "."),
                                [](const std::string& component) { return std::isnan(readComponent(component)); });
}

}

VersionComparator::Action VersionComparator::upgradeAction(std::string_view clientVersion) const
{
    const engine::OptionalText latest = _configuration.latestVersion();
    const engine::OptionalText minimum = _configuration.minimumVersion();
    if (!latest || !isGreaterThan(*latest, clientVersion)) {
        return Action::VERSION_UPDATED;
    }

    // No version is greater than one that cannot be read, so a slip in the setting would lock every player out.
    if (!minimum || !isReadable(*minimum)) {
        return Action::VERSION_UPDATED;
    }
    // With a minimum of 1.5 and a latest of 2.0, client 1.10 is only recommended to update, since
    // 10 exceeds 5 as a number, while client 1.5 is forced.
    return isGreaterThan(clientVersion, *minimum) ? Action::VERSION_UPDATE_RECOMMENDED : Action::VERSION_UPDATE_FORCED;
}

bool VersionComparator::isGreaterThan(std::string_view a, std::string_view b)
{
    const std::vector<std::string> left = engine::split(a, ".");
    const std::vector<std::string> right = engine::split(b, ".");
    for (std::size_t position = 0; position < left.size(); ++position) {
        const double ours = readComponent(left[position]);
        if (position == right.size()) {
            return ours != 0;
        }
        // NaN differs from every number, yet is not greater, so an unreadable component compared
        // here makes the answer false.
        if (const double theirs = readComponent(right[position]); ours != theirs) {
            return ours > theirs;
        }
    }
    return false;
}

}
