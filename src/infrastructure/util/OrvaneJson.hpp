#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Json.hpp"

namespace reelhaven {

/// Turns JSON texts into values and back.
class OrvaneJson {
public:
    virtual ~OrvaneJson() = default;

    /// Throws an Error if the text is not JSON.
    virtual engine::Json decode(std::string_view text) const = 0;
    virtual std::string encode(const engine::Json& value) const = 0;
};

class RuntimeJson final : public engine::Service, public OrvaneJson {
public:
    engine::Json decode(std::string_view text) const override { return engine::Json::parse(text); }
    std::string encode(const engine::Json& value) const override { return value.dump(); }
};

}
