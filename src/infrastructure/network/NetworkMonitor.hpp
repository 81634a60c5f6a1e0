#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Clock.hpp"
#include "infrastructure/network/ConnectivityService.hpp"

namespace reelhaven {

class OrvaneMessageDispatcher;

/// Tests the network every few seconds while the application is active, and announces each change.
class NetworkMonitor : public engine::Service, public ConnectivityService {
public:
    static constexpr engine::Milliseconds POLL_INTERVAL_MILLIS{3000};

    explicit NetworkMonitor(OrvaneMessageDispatcher& dispatcher)
        : _dispatcher(dispatcher)
    {
    }

    static void wire(engine::Wiring<NetworkMonitor>& wiring);

    void start();
    void stop();
    NetworkStatus checkNetworkConnection() override;

protected:
    /// The mobile builds take the network for granted and leave it to each request to fail.
    virtual bool testConnectivity() const { return true; }

private:
    void onActivate() { start(); }
    void onDeactivate() { stop(); }
    void poll();

    OrvaneMessageDispatcher& _dispatcher;
    engine::Handle _timer;
    bool _connected = true;
};

}
