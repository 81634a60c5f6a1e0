/*
 * Turns the shared game calls into messages for the GameCommandService. Commands go through
 * sendGameCommand, which hands the message over, runs the subclass hook and returns the promise of
 * the send. Adding a friend goes to the buddy relationship service instead, so it does not run the
 * hook.
 */
#include "games/trellion/general/ServerSender.hpp"

#include "infrastructure/buddy/BuddyRelationshipService.hpp"
#include "infrastructure/game/GameCommandService.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("ServerSender");

}

ServerSender::ServerSender(GameCommandService& commands)
    : _commands(commands)
{
}

engine::Promise<> ServerSender::sendInitialStatusRequest()
{
    return sendGameCommand(GameCommandMessage({INITIAL_GET_STATUS}));
}

engine::Promise<> ServerSender::leaveSeat(int)
{
    return engine::Deferred<>().promise();
}

void ServerSender::addFriend(const std::string& playerId)
{
    LOG.debug("Adding a friend. playerId=" + playerId);
    Services::buddyRelationshipService().requestAddFriend(playerId);
}

engine::Promise<> ServerSender::leave()
{
    return sendGameCommand(GameCommandMessage({"Leave"}));
}

void ServerSender::fetchStatus()
{
    LOG.debug("This game has no command to fetch the status");
}

engine::Promise<> ServerSender::sendGameCommand(const GameCommandMessage& message)
{
    engine::Promise<> sent = _commands.sendCommandMessage(message);
    // Runs once the command is handed over, not once its promise settles, so an override must not
    // take it as a sign of success.
    updateLastSentMessage();
    return sent;
}

}
