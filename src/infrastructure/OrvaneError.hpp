#pragma once

#include "engine/core/Error.hpp"
#include "infrastructure/OrvaneErrorCodes.hpp"

#include <optional>

namespace reelhaven {

/// The client's one kind of failure: a code, a message and the failure that caused it.
class OrvaneError : public engine::Error {
public:
    OrvaneError(std::optional<int> code, std::string message, engine::ErrorPtr cause = nullptr,
                std::source_location origin = std::source_location::current());

    std::optional<int> code() const { return _code; }
    const engine::ErrorPtr& cause() const { return _cause; }

    std::string typeName() const override;
    std::string toString() const override;

private:
    std::optional<int> _code;
    engine::ErrorPtr _cause;
};

/// An OrvaneError in the form that promises and loggers take.
engine::ErrorPtr makeError(int code, std::string message, engine::ErrorPtr cause = nullptr,
                           std::source_location origin = std::source_location::current());

/// The code of the outermost error, if it is an OrvaneError and has one.
std::optional<int> codeOf(const engine::ErrorPtr& error);

}
