/*
 * Tests the network on a timer that runs between the ACTIVATE and DEACTIVATE messages, and
 * dispatches a message only when a result differs from the one before. The last result stays in
 * _connected while the timer is stopped, so a change during that time is announced by the first
 * poll after the restart. checkNetworkConnection makes a test of its own and neither reads nor
 * updates that result.
 */
#include "infrastructure/network/NetworkMonitor.hpp"

#include "engine/container/Wiring.hpp"
#include "engine/core/Loop.hpp"
#include "infrastructure/events/ApplicationStatusMessage.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"

#include <fmt/core.h>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("NetworkMonitor");

}

void NetworkMonitor::wire(engine::Wiring<NetworkMonitor>& wiring)
{
    wiring.on<ApplicationStatusMessage>(ApplicationStatusMessage::ACTIVATE, &NetworkMonitor::onActivate);
    wiring.on<ApplicationStatusMessage>(ApplicationStatusMessage::DEACTIVATE, &NetworkMonitor::onDeactivate);
}

void NetworkMonitor::start()
{
    LOG.debug(fmt::format("starting monitoring, connected={}", _connected));
    // A second start without a stop between keeps the running timer.
    if (!_timer.active()) {
        _timer = engine::every(lifetime(), POLL_INTERVAL_MILLIS, [this] { poll(); });
    }
}

void NetworkMonitor::stop()
{
    LOG.debug("stopping monitoring");
    _timer.cancel();
}

NetworkStatus NetworkMonitor::checkNetworkConnection()
{
    const NetworkStatus status =
        testConnectivity() ? NetworkStatus::NETWORK_AVAILABLE : NetworkStatus::NETWORK_UNAVAILABLE;
    LOG.debug(fmt::format("checkNetworkConnection: {}", static_cast<unsigned>(status)));
    return status;
}

void NetworkMonitor::poll()
{
    const bool available = testConnectivity();
    // The exchange stores the new result before anything is dispatched. From true, two failed
    // tests in a row give one NetworkUnavailable: the second finds false already stored.
    const bool changed = std::exchange(_connected, available) != available;
    LOG.debug(fmt::format("network {} {}", changed ? "now" : "still", available ? "available" : "unavailable"));
    if (changed && available) {
        _dispatcher.dispatch(NetworkAvailable{});
    } else if (changed) {
        _dispatcher.dispatch(NetworkUnavailable{});
    }
}

}
