#include "infrastructure/amqp/ServerMessageDispatcher.hpp"

#include "engine/container/Wiring.hpp"
#include "engine/core/Error.hpp"
#include "engine/core/Text.hpp"
#include "infrastructure/amqp/ServerMessageParser.hpp"
#include "infrastructure/communication/ConnectionMessages.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("ServerMessageDispatcher");

/// Enough of a message to tell it in the log: a buddy's name of a million letters, written out whole with every
/// update, would cost more than the update itself.
constexpr std::size_t MOST_LOGGED_UNITS = 2'000;

std::string described(const std::shared_ptr<const ServerMessage>& message)
{
    if (!message) {
        return "null";
    }
    std::string text = message->toString();
    // A character is at least one byte, so only a text of more bytes can be too long.
    if (text.size() > MOST_LOGGED_UNITS) {
        if (std::string start = engine::utf16Prefix(text, MOST_LOGGED_UNITS); start.size() < text.size()) {
            text = std::move(start) + "...";
        }
    }
    return text;
}

}

ServerMessageDispatcher::ServerMessageDispatcher(OrvaneMessageDispatcher& dispatcher, ServerMessageParser& parser)
    : _dispatcher(dispatcher)
    , _parser(parser)
{
}

void ServerMessageDispatcher::wire(engine::Wiring<ServerMessageDispatcher>& wiring)
{
    wiring.on<UnreadableUpdateMessage>(&ServerMessageDispatcher::onUnreadableUpdate);
}

bool ServerMessageDispatcher::onMessage(const std::string& contentType, const std::string& body)
{
    std::shared_ptr<const ServerMessage> message;
    try {
        message = _parser.parse(contentType, body);
    } catch (const engine::Error& error) {
        // The error's message says what is wrong, and names the field and the value of a number out of range.
        LOG.warn("Dropping an unreadable update of type " + contentType + ": " + error.message());
        return false;
    }
    LOG.debug("onMessage invoked. message=" + described(message));
    if (!message) {
        // A type that the client does not know may well be damage, and then every later update that leaves the type
        // out would be refused as well. The item is sent afresh either way; news of a new kind costs no more than that.
        return false;
    }
    _queue.push_back(std::move(message));
    if (_delivering) {
        return true;
    }
    _delivering = true;
    _unreadable = false;
    deliverQueue();
    _delivering = false;
    return !std::exchange(_unreadable, false);
}

void ServerMessageDispatcher::resume()
{
    _paused = false;
    deliverQueue();
}

void ServerMessageDispatcher::deliverQueue()
{
    while (!_paused && !_queue.empty()) {
        const auto message = std::move(_queue.front());
        _queue.pop_front();
        _dispatcher.dispatch(*message);
    }
}

}
