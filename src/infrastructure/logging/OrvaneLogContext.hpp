#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Json.hpp"

namespace engine {
class Container;
}

namespace reelhaven {

/// Asks every contributor in the container for its facts.
class OrvaneLogContext final : public engine::Service {
public:
    explicit OrvaneLogContext(engine::Container& container)
        : _container(container)
    {
    }

    engine::Json parameters() const;

private:
    engine::Container& _container;
};

}
