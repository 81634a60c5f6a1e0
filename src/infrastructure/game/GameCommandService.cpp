#include "infrastructure/game/GameCommandService.hpp"

#include "infrastructure/game/IGameCommandSender.hpp"
#include "infrastructure/game/RpcServiceStatus.hpp"
#include "infrastructure/table/TableService.hpp"

namespace reelhaven {

GameCommandService::GameCommandService(IGameCommandSender& sender, TableService& table, RpcServiceStatus& status)
    : _sender(sender)
    , _table(table)
    , _status(status)
{
}

engine::Promise<> GameCommandService::sendCommandMessage(const GameCommandMessage& message)
{
    return sendCommand({.tableId = _table.tableId(), .details = message.details, .increment = _status.changeIncrement});
}

engine::Promise<> GameCommandService::sendCommand(const GameCommand& command)
{
    return _sender.sendCommand(command);
}

}
