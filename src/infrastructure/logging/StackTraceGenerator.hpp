#pragma once

#include "engine/core/Error.hpp"
#include "engine/core/Text.hpp"

namespace reelhaven {

/// Where the log gets an error's stack trace from.
class StackTraceGenerator {
public:
    virtual ~StackTraceGenerator() = default;

    virtual engine::OptionalText generateStackTrace(const engine::Error& error) const = 0;
};

/// Gives the trace that the error recorded itself.
class Version18StackTraceGenerator final : public StackTraceGenerator {
public:
    engine::OptionalText generateStackTrace(const engine::Error& error) const override { return error.stackTrace(); }
};

}
