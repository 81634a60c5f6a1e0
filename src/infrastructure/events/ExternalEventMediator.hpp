/*
 * Declares a service that holds no state of its own, only references to the three objects it
 * steers, which must outlive it. Its handlers are private and are reached through the wiring.
 */
#pragma once

#include "engine/container/Service.hpp"

namespace reelhaven {

class CommunicationService;
class OrvaneMessageDispatcher;
class OrvaneRemoteLogger;

/// Pauses the remote error log and drops the push connection while the network is gone.
class ExternalEventMediator final : public engine::Service {
public:
    ExternalEventMediator(CommunicationService& communication, OrvaneMessageDispatcher& dispatcher,
                          OrvaneRemoteLogger& remoteLogger)
        : _communication(communication)
        , _dispatcher(dispatcher)
        , _remoteLogger(remoteLogger)
    {
    }

    // Static because it names the handlers as member pointers and needs no instance to do so.
    static void wire(engine::Wiring<ExternalEventMediator>& wiring);

private:
    void onNetworkUnavailable();
    void onNetworkAvailable();

    CommunicationService& _communication;
    OrvaneMessageDispatcher& _dispatcher;
    OrvaneRemoteLogger& _remoteLogger;
};

}
