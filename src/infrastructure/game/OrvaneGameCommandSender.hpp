/*
 * Declares a sender that makes one post per call and reports through the promise; it keeps
 * references to the server, the promise factory and the shared status, so these must outlive it.
 */
#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/game/IGameCommandSender.hpp"

namespace reelhaven {

class ManagedPromiseFactory;
class OrvaneGameServer;
struct RpcServiceStatus;

/// Posts game commands, each at once, and judges the replies.
class OrvaneGameCommandSender final : public engine::Service, public IGameCommandSender {
public:
    OrvaneGameCommandSender(OrvaneGameServer& gameServer, ManagedPromiseFactory& promises, RpcServiceStatus& status);

    engine::Promise<> sendCommand(const GameCommand& command) override;

private:
    OrvaneGameServer& _gameServer;
    ManagedPromiseFactory& _promises;
    RpcServiceStatus& _status;
};

}
