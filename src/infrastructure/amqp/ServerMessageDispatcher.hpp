#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/amqp/ServerMessageHandler.hpp"

#include <deque>
#include <memory>

namespace reelhaven {

class OrvaneMessageDispatcher;
class ServerMessageParser;
struct ServerMessage;

/// Puts each pushed update on the bus as a message, in the order of arrival. One that cannot be read or is of a type
/// that the client does not know is dropped, and so is one that a receiver could not read and said so with
/// `UnreadableUpdateMessage` while it was being delivered. `onMessage` answers false for each of them.
class ServerMessageDispatcher final : public engine::Service, public ServerMessageHandler {
public:
    ServerMessageDispatcher(OrvaneMessageDispatcher& dispatcher, ServerMessageParser& parser);

    static void wire(engine::Wiring<ServerMessageDispatcher>& wiring);

    bool onMessage(const std::string& contentType, const std::string& body) override;

    bool paused() const { return _paused; }
    void pause() { _paused = true; }

    /// Delivers what has been held back.
    void resume();

private:
    void deliverQueue();
    void onUnreadableUpdate() { _unreadable = _delivering; }

    OrvaneMessageDispatcher& _dispatcher;
    ServerMessageParser& _parser;
    std::deque<std::shared_ptr<const ServerMessage>> _queue;
    bool _paused = false;
    bool _delivering = false;
    bool _unreadable = false;
};

}
