#pragma once

#include "engine/core/Json.hpp"

namespace reelhaven {

/// Collects the facts that go with an entry to the server's error log.
class LogContextBuilder {
public:
    /// A value that is none travels as null.
    void setParameter(std::string_view key, const engine::OptionalText& value);
    const engine::Json& parameters() const { return _parameters; }

private:
    engine::Json _parameters = engine::Json::object();
};

}
