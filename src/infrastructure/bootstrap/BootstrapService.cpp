/*
 * Runs the start-up sequence: it asks for the configuration, applies the answer, starts the
 * communication services and takes over the player that the answer names. Control passes from
 * bootstrap through load, onConfigurationLoaded and startCommunication to adoptPlayer, and each
 * step carries the attempt that it has to settle. An answer may arrive after its attempt has
 * ended, so _latestAttempt and _bootstrapped decide whether it may still start the connection.
 * Failures on this path go through fail, which gives them one of the bootstrap's own error codes.
 */
#include "infrastructure/bootstrap/BootstrapService.hpp"

#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/availability/MaintenanceService.hpp"
#include "infrastructure/communication/CommunicationService.hpp"
#include "infrastructure/configuration/ClientMetadata.hpp"
#include "infrastructure/configuration/ConfigurationLoader.hpp"
#include "infrastructure/configuration/ConfigurationOverrides.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/events/ApplicationStatusPublisher.hpp"
#include "infrastructure/http/BootstrapWithAutoLoginRequest.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/logging/OrvaneRemoteLogger.hpp"
#include "infrastructure/messages/StartUpMessages.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"
#include "infrastructure/player/InternalPlayerStatisticsService.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "infrastructure/tracking/TrackingService.hpp"
#include "infrastructure/util/DateText.hpp"

namespace reelhaven {

using engine::ErrorPtr;
using engine::Json;
using namespace OrvaneErrorCodes;

namespace {

constexpr OrvaneLogger LOG("BootstrapService");

// The original error is kept as the cause. A late answer can bring an attempt here that has
// already ended, and the failure is logged then too.
void fail(const engine::Deferred<>& attempt, int code, std::string message, ErrorPtr cause = nullptr)
{
    const ErrorPtr error = makeError(code, std::move(message), std::move(cause));
    LOG.error("Bootstrap failure", error);
    attempt.reject(error);
}

// The loader's error is a wrapper, so the maintenance code is looked for one level down, in its
// cause. An error of another type, or none, makes the cast give null and counts as a plain loading
// failure.
void failToLoad(const engine::Deferred<>& attempt, const ErrorPtr& error)
{
    const auto* loadError = dynamic_cast<const OrvaneError*>(error.get());
    if (loadError && codeOf(loadError->cause()) == HTTP_MAINTENANCE_MODE) {
        fail(attempt, BOOTSTRAP_ATTEMPTED_DURING_MAINTENANCE,
             "Unable to bootstrap while server is in maintenance mode.", error);
    } else {
        fail(attempt, BOOTSTRAP_FAILED_TO_LOAD_CONFIGURATION, "Unable to load configuration.", error);
    }
}

}

// Only references are stored, so the objects passed in must outlive this service.
BootstrapService::BootstrapService(ConfigurationService& configuration, ApplicationStatusPublisher& statusPublisher,
                                   OrvaneMessageDispatcher& dispatcher, MaintenanceService& maintenance,
                                   ConfigurationLoader& loader, CommunicationService& communication,
                                   SessionService& session, PlayerService& players, OrvaneRemoteLogger& remoteLogger,
                                   ManagedPromiseFactory& promises, TrackingService& tracking,
                                   InternalPlayerStatisticsService& statistics, ConfigurationOverrides& overrides,
                                   engine::LifeCycle& lifeCycle)
    : _configuration(configuration)
    , _statusPublisher(statusPublisher)
    , _dispatcher(dispatcher)
    , _maintenance(maintenance)
    , _loader(loader)
    , _communication(communication)
    , _session(session)
    , _players(players)
    , _remoteLogger(remoteLogger)
    , _promises(promises)
    , _tracking(tracking)
    , _statistics(statistics)
    , _overrides(overrides)
    , _lifeCycle(lifeCycle)
{
}

engine::Promise<> BootstrapService::bootstrap(const ClientMetadata& metadata, const std::string& baseConfigurationUrl)
{
    track("start");
    const Attempt attempt = pendingAttempt();
    // An override wins over the caller's address, and the chosen one serves the remote logger as
    // well as the request.
    const std::string baseUrl = _overrides.baseConfigurationUrl().value_or(baseConfigurationUrl);
    _overrides.configureLogging();
    _remoteLogger.setHost(baseUrl);
    _statusPublisher.publish(std::make_shared<ApplicationStatus>(_lifeCycle, _dispatcher));
    _configuration.setClientMetadata(metadata);

    load(attempt, baseUrl, metadata);
    return attempt.promise();
}

void BootstrapService::load(const Attempt& attempt, const std::string& baseUrl, const ClientMetadata& metadata)
{
    // The address and the metadata are captured as copies, because this handler runs after load
    // has returned and its reference parameters may be gone.
    const auto onFailed = [this, attempt, baseUrl, metadata](const ErrorPtr& error) {
        const auto* loadError = dynamic_cast<const OrvaneError*>(error.get());
        // Only an answer for another session leads to a repeat. There is no count of repeats: they
        // stop once the attempt is no longer pending, and then nothing further is reported.
        if (!loadError || !dynamic_cast<const AnswerForAnotherSession*>(loadError->cause().get())) {
            failToLoad(attempt, error);
        } else if (attempt.pending()) {
            // A log-in has changed the session while the attempt waited: the configuration is asked for that one.
            LOG.info("The configuration answered for another session, and is asked again");
            load(attempt, baseUrl, metadata);
        }
    };
    _loader.loadBase(baseUrl, metadata)
        .then(lifetime(), [this, attempt](const Json& answer) { onConfigurationLoaded(attempt, answer); })
        .fail(lifetime(), onFailed);
}

// A new attempt replaces the latest one only when that has ended, so at most one is pending at a
// time. Whoever comes first makes it: a bootstrap call joins the attempt that onBootstrapComplete
// made, and passes no new TIMEOUT for it.
BootstrapService::Attempt BootstrapService::pendingAttempt()
{
    if (!_latestAttempt || !_latestAttempt->pending()) {
        _latestAttempt = _promises.create("bootstrap", TIMEOUT, true);
        // Attached once, when the attempt is made, so callers who share it do not cause the
        // message to be sent again. The flag is set before the dispatch, so that receivers already
        // find bootstrapped() true.
        _latestAttempt->promise().then(lifetime(), [this] {
            _bootstrapped = true;
            _dispatcher.dispatch(BootstrapCompleted{});
        });
    }
    return *_latestAttempt;
}

void BootstrapService::onConfigurationLoaded(const Attempt& attempt, const Json& answer)
{
    if (!attempt.pending()) {
        LOG.info("A configuration came after its attempt had ended: it is taken in, and settles nothing");
    }
    // This comes before the check for a disabled game, so the maintenance service has the new
    // status even when the bootstrap is refused.
    applyAvailability(answer);

    // The answer decides, not the service: a scheduled maintenance that has begun does not stop the bootstrap.
    if (answer["availability"].optionalText() == MaintenanceService::DISABLED) {
        fail(attempt, BOOTSTRAP_ATTEMPTED_FOR_DISABLED_GAME, "Unable to bootstrap because game is disabled");
        // Leaving here keeps the configuration and the session of a disabled game's answer from
        // being stored.
        return;
    }
    // An exception from the update, from storing the session or from the direct part of
    // startCommunication ends as a parsing error.
    try {
        track("configuration-loaded");
        _configuration.update(answer);
        if (const engine::OptionalText key = answer["session"].optionalText()) {
            LOG.info("A session came with the configuration.");
            _session.storeSessionDetails(key);
        }
        // A pending attempt is itself the latest one, so this flag means a newer one only together
        // with !attempt.pending() below. Say attempt 1 has timed out: if attempt 2 is pending, the
        // answer stops here quietly; if none is pending but an earlier one succeeded, a lost
        // session is reported as well; if none ever succeeded, the late answer goes on to start
        // the connection.
        const bool newerPending = _latestAttempt && _latestAttempt->pending();
        if (!attempt.pending() && (_bootstrapped || newerPending)) {
            // A newer attempt is starting the connection, or one has started it and brings it back by itself when it
            // drops. Started again now, it would cut short whatever of that is under way, and nobody would be told.
            // The player that comes with a configuration is taken once the connection has started, so that waits for
            // the newer attempt's own answer too.
            LOG.info("The late configuration leaves the connection to the start that looks after it");
            if (!newerPending) {
                // No start is under way that would log in again, so a session that the answer took away is lost
                // just as if the server had refused it.
                _session.reportTakenAway();
            }
            return;
        }
        startCommunication(attempt, answer);
    } catch (const std::exception&) {
        // currentError is asked for inside the catch block, while the exception is still the
        // current one.
        fail(attempt, BOOTSTRAP_PARSING_ERROR, "Unable to merge base configuration", engine::currentError());
    }
}

void BootstrapService::applyAvailability(const Json& answer)
{
    _maintenance.setStatus(answer["availability"].optionalText());
    // The status is read back from the service that was just set, so setStatus must come first.
    // With any other status the start time is left as it was.
    if (_maintenance.status() == MaintenanceService::MAINTENANCE_SCHEDULED) {
        const Json& start = answer["maintenance-starts-at-millis"];
        // A missing start time is passed on as not-a-number instead of being read as a time.
        _maintenance.setMaintenanceStartsAtMillis(start.isNone() ? engine::NOT_A_NUMBER : start.number());
        LOG.warn("The configuration announces a maintenance at " + dateText(_maintenance.maintenanceStartsAtMillis()));
    }
}

void BootstrapService::startCommunication(const Attempt& attempt, const Json& answer)
{
    track("starting-communication-services");
    // The answer is copied into the handler, since the player in it is needed only after the
    // services have started. The attempt is resolved last, so those who wait for it find the
    // player already taken over.
    const auto onStarted = [this, attempt, answer] {
        track("communication-services-started");
        adoptPlayer(answer);
        attempt.resolve();
    };
    const auto onFailed = [this, attempt](const ErrorPtr& error) {
        const std::optional<int> code = codeOf(error);
        // An error without a code is tracked as "NaN"; code 42 would give
        // "communication-services-failed/error-code-42".
        track("communication-services-failed/error-code-" + (code ? std::to_string(*code) : "NaN"));
        fail(attempt, BOOTSTRAP_FAILED_TO_START_COMMUNICATION_SERVICE,
             "Unable to start communication services during bootstrap.", error);
    };
    _communication.startServices().then(lifetime(), onStarted, onFailed);
}

void BootstrapService::adoptPlayer(const Json& answer)
{
    // Without a player id the current player stays and no log-in is counted.
    if (const engine::OptionalText playerId = answer["player-id"].optionalText()) {
        // Only true, or its text, makes a guest: the text "false" is no guest.
        _players.playerChanged(*playerId, answer["player-name"].textOr(""), false, answer["provider"].optionalText(),
                               answer["guest"].text() == "true");
        _statistics.incrementSuccessfulLoginCount();
    }
}

// The step "start" is tracked as "loading", "bootstrap-service-start".
void BootstrapService::track(const std::string& step)
{
    _tracking.track({"loading", "bootstrap-service-" + step});
}

}
