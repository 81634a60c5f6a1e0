/*
 * Implements an error that carries an optional code and its cause, along with helpers to create
 * one and read its code.
 */
#include "infrastructure/OrvaneError.hpp"

#include <fmt/core.h>

namespace reelhaven {

OrvaneError::OrvaneError(std::optional<int> code, std::string message, engine::ErrorPtr cause,
                         std::source_location origin)
    : Error(std::move(message), origin)
    , _code(code)
    , _cause(std::move(cause))
{
}

std::string OrvaneError::typeName() const
{
    return "com.orvane.infrastructure::OrvaneError";
}

std::string OrvaneError::toString() const
{
    // Code 102 without a cause prints OrvaneError{_code=102,_cause=null}; a cause prints its own
    // text inside.
    return fmt::format("OrvaneError{{_code={},_cause={}}}", _code ? std::to_string(*_code) : "NaN",
                       _cause ? _cause->toString() : "null");
}

engine::ErrorPtr makeError(int code, std::string message, engine::ErrorPtr cause, std::source_location origin)
{
    // Passes the origin on, as the default would name this line.
    return std::make_shared<OrvaneError>(code, std::move(message), std::move(cause), origin);
}

std::optional<int> codeOf(const engine::ErrorPtr& error)
{
    // A null or foreign error gives no code, and causes are not searched.
    const auto* coded = dynamic_cast<const OrvaneError*>(error.get());
    return coded ? coded->code() : std::nullopt;
}

}
