#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Error.hpp"
#include "infrastructure/game/GameCommand.hpp"

#include <functional>

namespace reelhaven {

class OrvaneGameServer;
class OrvaneMessageDispatcher;

/// Any command to any command path of the web API.
struct GenericCommandMessage {
    CommandWords details;

    /// The path, relative to the server URL.
    std::string commandType;

    std::string toString() const;
};

/// Posts the generic commands that come over the bus, and watches their replies for an expired session.
class GenericCommandHandler final : public engine::Service {
public:
    GenericCommandHandler(OrvaneGameServer& gameServer, OrvaneMessageDispatcher& dispatcher);

    static void wire(engine::Wiring<GenericCommandHandler>& wiring);

    /// The handler hears of an expired session, and of no other failure.
    void setFailureHandler(engine::Lifetime& owner, std::function<void(const engine::ErrorPtr&)> handler);

private:
    void onCommand(const GenericCommandMessage& message);
    void onReply(const std::string& reply) const;

    OrvaneGameServer& _gameServer;
    OrvaneMessageDispatcher& _dispatcher;
    std::function<void(const engine::ErrorPtr&)> _failureHandler;
};

}
