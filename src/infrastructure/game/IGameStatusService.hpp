#pragma once

namespace reelhaven {

struct GameStatusChangesMessage;

class IGameStatusService {
public:
    virtual ~IGameStatusService() = default;

    virtual void gameStatusChangesMessageHandler(const GameStatusChangesMessage& message) = 0;
};

}
