/*
 * Turns a command's words into a GameCommand by adding the table id and the increment held at that
 * moment, passes it to the sender, and tells the bus unless the first word asks for status.
 */
#include "infrastructure/game/GameCommandService.hpp"

#include "infrastructure/game/IGameCommandSender.hpp"
#include "infrastructure/game/RpcServiceStatus.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/table/TableService.hpp"

namespace reelhaven {

GameCommandService::GameCommandService(IGameCommandSender& sender, TableService& table, RpcServiceStatus& status,
                                       OrvaneMessageDispatcher& dispatcher)
    : _sender(sender)
    , _table(table)
    , _status(status)
    , _dispatcher(dispatcher)
{
}

engine::Promise<> GameCommandService::sendCommandMessage(const GameCommandMessage& message)
{
    engine::Promise<> sent =
        sendCommand({.tableId = _table.tableId(), .details = message.details, .increment = _status.changeIncrement});
    // An empty list is ruled out before front() is read, and counts as a player's command.
    // `{"ObserverGetStatus", 7}` goes untold, `{"Bet", 0.5, 20}` is told.
    const bool asksForStatus =
        !message.details.empty() && message.details.front().isText() &&
        (message.details.front().text() == OBSERVER_GET_STATUS || message.details.front().text() == INITIAL_GET_STATUS);
    if (!asksForStatus) {
        // Told without waiting for the promise, so also for a command that fails later.
        _dispatcher.dispatch(PlayerCommandSentMessage{});
    }
    return sent;
}

engine::Promise<> GameCommandService::sendCommand(const GameCommand& command)
{
    return _sender.sendCommand(command);
}

}
