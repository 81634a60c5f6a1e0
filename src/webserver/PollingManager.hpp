/*
 * Holds the list of pollers and the one timer that drives them all. Stopping the manager halts
 * that timer, while stopping a single poller merely clears its flag and leaves it in the list.
 */
#pragma once

#include "engine/container/Service.hpp"
#include "webserver/IPollingManager.hpp"

namespace reelhaven {

class OrvaneMessageDispatcher;

/// Sends its pollers' requests over the bus. Their phase follows the manager's own count of seconds.
class PollingManager final : public engine::Service, public IPollingManager {
public:
    explicit PollingManager(OrvaneMessageDispatcher& dispatcher);

    void addPoller(PollerObject poller, bool sendAtOnce = false) override;
    void removePoller(std::string_view key) override;
    void stopPoller(std::string_view key) override { setActive(key, false); }
    void startPoller(std::string_view key) override { setActive(key, true); }
    void stop() override { _timer.cancel(); }
    void start() override;

private:
    void setUp() override { start(); }
    void onTick();
    void send(const PollerObject& poller) const;
    void setActive(std::string_view key, bool active);
    std::vector<PollerObject>::iterator findLatest(std::string_view key);

    OrvaneMessageDispatcher& _dispatcher;
    std::vector<PollerObject> _pollers;
    engine::Handle _timer;
    // Stopping does not reset this, so after a new start the periods go on from the old count.
    std::int64_t _tickCount = 0;
};

}
