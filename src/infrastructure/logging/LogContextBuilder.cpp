#include "infrastructure/logging/LogContextBuilder.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"

#include <fmt/core.h>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("LogContextBuilder");

}

void LogContextBuilder::setParameter(std::string_view key, const engine::OptionalText& value)
{
    if (!_parameters[key].isNone()) {
        LOG.warn(fmt::format("Overriding \"{}\" parameter", key));
    }
    _parameters.set(key, value ? engine::Json(*value) : engine::Json(nullptr));
}

}
