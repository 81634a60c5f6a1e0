/*
 * Repeats requests from a single one-second timer. Each tick raises a counter, and the active
 * pollers whose period divides it go out as messages on the bus. Removing, stopping and starting a
 * poller all look it up by key, and an unknown key is ignored.
 */
#include "webserver/PollingManager.hpp"

#include "engine/core/Loop.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"

#include <algorithm>

namespace reelhaven {

PollingManager::PollingManager(OrvaneMessageDispatcher& dispatcher)
    : _dispatcher(dispatcher)
{
}

void PollingManager::addPoller(PollerObject poller, bool sendAtOnce)
{
    _pollers.push_back(std::move(poller));
    if (sendAtOnce) {
        send(_pollers.back());
    }
}

void PollingManager::removePoller(std::string_view key)
{
    if (const auto poller = findLatest(key); poller != _pollers.end()) {
        _pollers.erase(poller);
    }
}

void PollingManager::start()
{
    // A call while the timer is running changes nothing, so the rhythm is not restarted.
    if (!_timer.active()) {
        _timer = engine::every(lifetime(), 1s, [this] { onTick(); });
    }
}

void PollingManager::onTick()
{
    ++_tickCount;
    // A copy, since whoever hears of a request may add or remove pollers.
    for (const PollerObject& poller : std::vector(_pollers)) {
        // The test for 0 has to come before the division. A period of 5 added after tick 7 is
        // first due at tick 10, not a full period later.
        if (poller.active && poller.timeInSeconds != 0 && _tickCount % poller.timeInSeconds == 0) {
            send(poller);
        }
    }
}

void PollingManager::send(const PollerObject& poller) const
{
    _dispatcher.dispatch(
        RpcCommonLoaderRequestMessage(poller.request, poller.callBack, poller.onFail, poller.decodeMessage));
}

void PollingManager::setActive(std::string_view key, bool active)
{
    if (const auto poller = findLatest(key); poller != _pollers.end()) {
        poller->active = active;
    }
}

std::vector<PollerObject>::iterator PollingManager::findLatest(std::string_view key)
{
    // The search runs backwards so that the newest of several equal keys wins. The base of a
    // reverse iterator lies one past its element, hence the step back.
    const auto found = std::ranges::find(_pollers.rbegin(), _pollers.rend(), key, &PollerObject::key);
    return found == _pollers.rend() ? _pollers.end() : std::prev(found.base());
}

}
