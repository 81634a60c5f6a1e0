#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Promise.hpp"
#include "infrastructure/game/GameCommand.hpp"

namespace reelhaven {

class IGameCommandSender;
class OrvaneMessageDispatcher;
class TableService;
struct RpcServiceStatus;

/// The game's one way to the server: adds the table and the acknowledgement to a command's words. Every command but an
/// ask for the table's status is told with a PlayerCommandSentMessage.
class GameCommandService final : public engine::Service {
public:
    GameCommandService(IGameCommandSender& sender, TableService& table, RpcServiceStatus& status,
                       OrvaneMessageDispatcher& dispatcher);

    engine::Promise<> sendCommandMessage(const GameCommandMessage& message);
    engine::Promise<> sendCommand(const GameCommand& command);

private:
    IGameCommandSender& _sender;
    TableService& _table;
    RpcServiceStatus& _status;
    OrvaneMessageDispatcher& _dispatcher;
};

}
