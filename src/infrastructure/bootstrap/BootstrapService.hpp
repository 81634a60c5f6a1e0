#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Promise.hpp"

namespace engine {
class LifeCycle;
}

namespace reelhaven {

class ApplicationStatusPublisher;
class CommunicationService;
class ConfigurationLoader;
class ConfigurationOverrides;
class ConfigurationService;
class InternalPlayerStatisticsService;
class MaintenanceService;
class ManagedPromiseFactory;
class OrvaneMessageDispatcher;
class OrvaneRemoteLogger;
class PlayerService;
class SessionService;
class TrackingService;
struct ClientMetadata;

/// The client's first conversation with the server: fetches the remote configuration, keeps the session and the player
/// that it names, and opens the push connection.
class BootstrapService final : public engine::Service {
public:
    static constexpr engine::Milliseconds TIMEOUT{15'000};

    BootstrapService(ConfigurationService& configuration, ApplicationStatusPublisher& statusPublisher,
                     OrvaneMessageDispatcher& dispatcher, MaintenanceService& maintenance, ConfigurationLoader& loader,
                     CommunicationService& communication, SessionService& session, PlayerService& players,
                     OrvaneRemoteLogger& remoteLogger, ManagedPromiseFactory& promises, TrackingService& tracking,
                     InternalPlayerStatisticsService& statistics, ConfigurationOverrides& overrides,
                     engine::LifeCycle& lifeCycle);

    /// One attempt. While another is pending it sends its own request but shares that one's promise.
    engine::Promise<> bootstrap(const ClientMetadata& metadata, const std::string& baseConfigurationUrl);

    /// The pending attempt's promise, made now if there is none.
    engine::Promise<> onBootstrapComplete() { return pendingAttempt().promise(); }

    /// Whether any attempt has succeeded.
    bool bootstrapped() const { return _bootstrapped; }

private:
    using Attempt = engine::Deferred<>;

    Attempt pendingAttempt();
    void load(const Attempt& attempt, const std::string& baseUrl, const ClientMetadata& metadata);
    void onConfigurationLoaded(const Attempt& attempt, const engine::Json& answer);
    void applyAvailability(const engine::Json& answer);
    void startCommunication(const Attempt& attempt, const engine::Json& answer);
    void adoptPlayer(const engine::Json& answer);
    void track(const std::string& step);

    ConfigurationService& _configuration;
    ApplicationStatusPublisher& _statusPublisher;
    OrvaneMessageDispatcher& _dispatcher;
    MaintenanceService& _maintenance;
    ConfigurationLoader& _loader;
    CommunicationService& _communication;
    SessionService& _session;
    PlayerService& _players;
    OrvaneRemoteLogger& _remoteLogger;
    ManagedPromiseFactory& _promises;
    TrackingService& _tracking;
    InternalPlayerStatisticsService& _statistics;
    ConfigurationOverrides& _overrides;
    engine::LifeCycle& _lifeCycle;
    std::optional<Attempt> _latestAttempt;
    bool _bootstrapped = false;
};

}
