#pragma once

#include "engine/core/Promise.hpp"

namespace reelhaven {

struct GameCommand;

class IGameCommandSender {
public:
    virtual ~IGameCommandSender() = default;

    /// Resolves once the server has accepted the command. What it leads to arrives as a pushed status.
    virtual engine::Promise<> sendCommand(const GameCommand& command) = 0;
};

}
