/*
 * Builds the log text of a promise's details; the doubled braces are fmt's escape for literal
 * ones.
 */
#include "infrastructure/monitoring/ManagedPromise.hpp"

#include <fmt/core.h>

namespace reelhaven {

std::string ManagedPromiseDetails::toString() const
{
    return fmt::format("ManagedPromise{{_id={},_label={},_properties={}}}", id, label, properties.dump());
}

}
