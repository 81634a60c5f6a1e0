#pragma once

#include <cstdint>

namespace reelhaven {

struct GameStatusChangesMessage;

class IGameStatusService {
public:
    virtual ~IGameStatusService() = default;

    virtual void gameStatusChangesMessageHandler(const GameStatusChangesMessage& message) = 0;

    /// The increment of the last document whose changes the game was handed, -1 before the first at a table.
    virtual std::int32_t lastProcessedIncrement() const = 0;
};

}
