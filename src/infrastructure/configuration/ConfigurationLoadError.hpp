/*
 * Gives a failed configuration request its own error type, whose text form nests the text of its
 * cause and writes "NaN" for an absent code and "null" for an absent cause.
 */
#pragma once

#include "infrastructure/OrvaneError.hpp"

namespace reelhaven {

/// The request for the remote configuration has failed.
class ConfigurationLoadError final : public OrvaneError {
public:
    using OrvaneError::OrvaneError;

    std::string typeName() const override { return "com.orvane.infrastructure.configuration::ConfigurationLoadError"; }

    std::string toString() const override
    {
        return "[ConfigurationLoadError]: code=" + (code() ? std::to_string(*code()) : "NaN") +
               ", message=" + message() + ", cause=" + (cause() ? cause()->toString() : "null");
    }
};

}
