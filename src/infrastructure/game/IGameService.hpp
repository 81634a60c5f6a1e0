#pragma once

#include "infrastructure/game/GameStatusMessages.hpp"

namespace reelhaven {

/// What a game implements to receive its table's status. Each operation is the handler of its message.
class IGameService {
public:
    virtual ~IGameService() = default;

    virtual void gameStatusWarningsHandler(const GameStatusWarnings& warnings) = 0;
    virtual void handleErrorMessage(const ErrorMessage& message) = 0;
    virtual void receiveTableProperties(const TablePropertiesMessage& message) = 0;
    virtual void processChange(const Change& change) = 0;
};

}
