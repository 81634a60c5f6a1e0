#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Text.hpp"

namespace reelhaven {

class GameCommandService;
struct RpcServiceStatus;

/// Keeps asking for the status of a table that the player only watches.
class GameStatusPoller final : public engine::Service {
public:
    static constexpr engine::Milliseconds POLLING_INTERVAL = 15s;

    GameStatusPoller(GameCommandService& commands, RpcServiceStatus& status);

    /// The first poll comes after one interval. The period is fixed, whatever interval is asked for.
    void start(const engine::OptionalText& tableId, engine::Milliseconds pollingInterval = POLLING_INTERVAL);
    void stop();
    bool isPolling() const { return _timer.active(); }

private:
    GameCommandService& _commands;
    RpcServiceStatus& _status;
    engine::OptionalText _tableId;
    engine::Handle _timer;
};

}
