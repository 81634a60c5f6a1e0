#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Error.hpp"
#include "engine/core/Text.hpp"
#include "infrastructure/game/GameCommand.hpp"

#include <functional>

namespace reelhaven {

class OrvaneGameServer;
class SessionService;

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
    GenericCommandHandler(OrvaneGameServer& gameServer, SessionService& session);

    static void wire(engine::Wiring<GenericCommandHandler>& wiring);

    /// The handler hears of an expired session, and of no other failure.
    void setFailureHandler(engine::Lifetime& owner, std::function<void(const engine::ErrorPtr&)> handler);

private:
    void onCommand(const GenericCommandMessage& message);
    void onReply(const std::string& reply, const engine::OptionalText& keySent) const;

    OrvaneGameServer& _gameServer;
    SessionService& _session;
    std::function<void(const engine::ErrorPtr&)> _failureHandler;
};

}
