/*
 * Reacts to the two network messages that it is wired to. A loss switches the remote log off,
 * invalidates the connection and then announces the loss; the network's return switches the log on
 * again and restarts the communication services.
 */
#include "infrastructure/events/ExternalEventMediator.hpp"

#include "engine/container/Wiring.hpp"
#include "infrastructure/communication/CommunicationService.hpp"
#include "infrastructure/communication/ConnectionMessages.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/logging/OrvaneRemoteLogger.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/network/ConnectivityService.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("ExternalEventMediator");

}

void ExternalEventMediator::wire(engine::Wiring<ExternalEventMediator>& wiring)
{
    wiring.on<NetworkUnavailable>(&ExternalEventMediator::onNetworkUnavailable);
    wiring.on<NetworkAvailable>(&ExternalEventMediator::onNetworkAvailable);
}

void ExternalEventMediator::onNetworkUnavailable()
{
    LOG.warn("Network unavailable");
    _remoteLogger.setEnabled(false);
    _communication.invalidateConnection();
    // Sent last, so the connection has already been invalidated when a listener handles the
    // message.
    _dispatcher.dispatch(ConnectionLostMessage(ConnectionLostMessage::NETWORK_UNAVAILABLE));
}

void ExternalEventMediator::onNetworkAvailable()
{
    LOG.trace("Network available");
    // Comes before the restart, so the remote log is already enabled while the services start
    // again.
    _remoteLogger.setEnabled(true);
    _communication.restartServices();
}

}
