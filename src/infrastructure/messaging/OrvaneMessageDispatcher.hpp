#pragma once

#include "engine/container/MessageBus.hpp"
#include "engine/container/Service.hpp"

namespace reelhaven {

/// The sending side of the message bus, for services to have injected.
class OrvaneMessageDispatcher final : public engine::Service {
public:
    explicit OrvaneMessageDispatcher(engine::MessageBus& bus)
        : _bus(bus)
    {
    }

    template <typename M>
    void dispatch(const M& message) const
    {
        _bus.dispatch(message);
    }

private:
    engine::MessageBus& _bus;
};

}
