/*
 * Runs one repeating timer for one table at a time, which sends a status ask through the command
 * service.
 */
#include "infrastructure/game/GameStatusPoller.hpp"

#include "engine/core/Loop.hpp"
#include "infrastructure/game/GameCommandService.hpp"
#include "infrastructure/game/RpcServiceStatus.hpp"

namespace reelhaven {

GameStatusPoller::GameStatusPoller(GameCommandService& commands, RpcServiceStatus& status)
    : _commands(commands)
    , _status(status)
{
}

void GameStatusPoller::start(const engine::OptionalText& tableId, engine::Milliseconds)
{
    // Starting again for the same table leaves the timer running, so the next poll is not put off.
    if (tableId.value_or("").empty() || tableId == _tableId) {
        return;
    }
    stop();
    _tableId = tableId;
    _timer = engine::every(lifetime(), POLLING_INTERVAL, [this] {
        // The increment is read at each tick, not at the start.
        _commands.sendCommandMessage(GameCommandMessage({OBSERVER_GET_STATUS, _status.lastChangeIncrement}));
    });
}

void GameStatusPoller::stop()
{
    _timer.cancel();
    _tableId.reset();
}

}
