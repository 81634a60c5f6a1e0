#include "infrastructure/forceupdate/VersionComparator.hpp"

#include "engine/core/Numbers.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"

#include <cmath>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("VersionComparator");

enum class Comparison { Greater, NotGreater, Unreadable };

double readComponent(const std::string& component)
{
    const double value = engine::textToNumber(component);
    if (std::isnan(value)) {
        LOG.error("ERROR: Unsupported version component: " + component);
    }
    return value;
}

Comparison compare(std::string_view a, std::string_view b)
{
    const std::vector<std::string> left = engine::split(a, ".");
    const std::vector<std::string> right = engine::split(b, ".");
    for (std::size_t position = 0; position < left.size(); ++position) {
        const double ours = readComponent(left[position]);
        if (position == right.size()) {
            return ours != 0 ? Comparison::Greater : Comparison::NotGreater;
        }
        const double theirs = readComponent(right[position]);
        if (std::isnan(ours) || std::isnan(theirs)) {
            return Comparison::Unreadable;
        }
        if (ours != theirs) {
            return ours > theirs ? Comparison::Greater : Comparison::NotGreater;
        }
    }
    return Comparison::NotGreater;
}

}

VersionComparator::Action VersionComparator::upgradeAction(std::string_view clientVersion) const
{
    const engine::OptionalText latest = _configuration.latestVersion();
    const engine::OptionalText minimum = _configuration.minimumVersion();
    if (!latest || !isGreaterThan(*latest, clientVersion) || !minimum) {
        return Action::VERSION_UPDATED;
    }
    const Comparison withMinimum = compare(clientVersion, *minimum);
    if (withMinimum == Comparison::Unreadable) {
        return Action::VERSION_UPDATED;
    }
    return withMinimum == Comparison::Greater ? Action::VERSION_UPDATE_RECOMMENDED : Action::VERSION_UPDATE_FORCED;
}

bool VersionComparator::isGreaterThan(std::string_view a, std::string_view b)
{
    return compare(a, b) == Comparison::Greater;
}

}
