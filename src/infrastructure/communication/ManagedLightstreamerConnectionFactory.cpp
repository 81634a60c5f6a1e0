/*
 * Takes one connect at a time from a fresh push client to a ManagedLightstreamerConnection.
 * connect() keeps the promise, the client and the limit in _connect and opens the client, and from
 * then on the status changes drive it. Streaming or polling ends in success, while a missing
 * network or a spent limit ends in failure. Both ends, and a newer connect(), go through finish(),
 * which empties _connect before the outcome is settled.
 */
#include "infrastructure/communication/ManagedLightstreamerConnectionFactory.hpp"

#include "engine/net/push/PushClient.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/communication/LightstreamerClientFactory.hpp"
#include "infrastructure/communication/ManagedLightstreamerConnection.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"
#include "infrastructure/network/ConnectivityService.hpp"
#include "infrastructure/tracking/OrvaneTrackingEvent.hpp"
#include "infrastructure/tracking/OrvaneTrackingService.hpp"

#include <fmt/core.h>

namespace reelhaven {
namespace {

using engine::PushStatus;
using namespace OrvaneErrorCodes;

constexpr OrvaneLogger LOG("ManagedLightstreamerConnectionFactory");
constexpr engine::Seconds RETRY_TIMEOUT = 2500ms;

void track(std::string_view event, const engine::Json::Array& extras = {})
{
    OrvaneTrackingService::getInstance().trackEvent(event, extras);
}

// An error heard here is tracked and logged but does not end the connect, which goes on until a
// status change decides it.
void reportError(const engine::PushError& error)
{
    // A data error comes with the error itself: the tracker hears its message, and the log says where it was found.
    track(OrvaneTrackingEvent::LIGHTSTREAMER_CONNECTION_ERROR,
          {"error=" + (error.error ? error.error->message() : error.detail)});
    const char* label = error.kind == engine::PushError::Kind::ConnectionDrop ? "cause" : "msg";
    LOG.error(fmt::format("Unexpected event (event={}), {}={}", nameOf(error.kind), label,
                          error.error ? error.error->stackTrace() : error.detail));
}

}

ManagedLightstreamerConnectionFactory::ManagedLightstreamerConnectionFactory(ConfigurationService& configuration,
                                                                             LightstreamerClientFactory& clients,
                                                                             ManagedPromiseFactory& promises,
                                                                             ConnectivityService& connectivity)
    : _configuration(configuration)
    , _clients(clients)
    , _promises(promises)
    , _connectivity(connectivity)
{
}

engine::Promise<ManagedConnectionPtr> ManagedLightstreamerConnectionFactory::connect(unsigned maxAttempts)
{
    // A newer call takes over. The earlier connect is closed and aborted first, even if settings()
    // then throws.
    if (_connect) {
        const Connect earlier = finish();
        closeQuietly(*earlier.client);
        earlier.outcome.abort();
    }
    // Read before the promise and the client are made, so an unusable protocol throws to the
    // caller and leaves no connect half begun.
    engine::PushSettings chosen = settings();
    const auto outcome = _promises.create<ManagedConnectionPtr>("managedLightstreamerConnectionFactory#connect");
    const auto client = _clients.create();
    // The exchange stores the new client and yields the previous one. On the first call, or once
    // the old client is gone, lock() gives null and nothing is logged.
    if (client == std::exchange(_previousClient, client).lock()) {
        LOG.fatal("same client");
    }
    // The status handlers use _connect without checking it, so it has to be set before the client
    // is opened.
    _connect = Connect{outcome, client, maxAttempts};
    client->statusChanged.connect(_listening,
                                  std::bind_front(&ManagedLightstreamerConnectionFactory::onStatusChange, this));
    client->errorOccurred.connect(_listening, reportError);

    track(OrvaneTrackingEvent::LIGHTSTREAMER_START_CONNECTING);
    try {
        client->open(std::move(chosen));
    } catch (...) {
        LOG.error("Unable to open connection", engine::currentError());
        fail(makeError(LIGHTSTREAMER_OPEN_CONNECTION_FAILED, "Unable to connect via Lightstreamer",
                       engine::currentError()));
    }
    return outcome.promise();
}

engine::PushSettings ManagedLightstreamerConnectionFactory::settings() const
{
    engine::PushSettings configured{.server = _configuration.lightstreamerServer().value_or(""),
                                    .port = _configuration.lightstreamerPort(),
                                    .protocol = _configuration.lightstreamerProtocol().value_or(""),
                                    .adapterSet = _configuration.lightstreamerAdapterSet().value_or(""),
                                    .retryTimeout = RETRY_TIMEOUT};
    configured.checkProtocol();
    return configured;
}

void ManagedLightstreamerConnectionFactory::onStatusChange(PushStatus status, PushStatus previous)
{
    // The network is checked on every status, so without it even a Streaming status fails the
    // connect.
    if (_connectivity.checkNetworkConnection() == NetworkStatus::NETWORK_UNAVAILABLE) {
        fail(makeError(LIGHTSTREAMER_NETWORK_UNAVAILABLE,
                       fmt::format("Unable to establish connection (current status={}, previous status={})",
                                   nameOf(status), nameOf(previous))));
        return;
    }
    switch (status) {
    // Polling counts as connected just as streaming does; only the log tells them apart here.
    case PushStatus::Polling:
        LOG.info("Switching to polling");
        [[fallthrough]];
    case PushStatus::Streaming:
        onConnected(status);
        break;
    case PushStatus::Connecting:
        onAttempt();
        break;
    // Neither status ends the connect. A retry shows up as another Connecting, which is what the
    // limit counts.
    case PushStatus::Disconnected:
    case PushStatus::Stalled:
        LOG.warn(fmt::format("Status {} while connecting", nameOf(status)));
        break;
    }
}

void ManagedLightstreamerConnectionFactory::onAttempt()
{
    // The limit is checked before counting. With a maximum of 3, the first three calls report 1/3,
    // 2/3 and 1, and a fourth fails the connect. With 0 the first call fails, so the division
    // below never has a zero divisor.
    if (_connect->attempts == _connect->maxAttempts) {
        fail(makeError(LIGHTSTREAMER_EXHAUSTED_CONNECTION_ATTEMPTS,
                       fmt::format("Unable to establish connection after {} attempts", _connect->maxAttempts)));
        return;
    }
    ++_connect->attempts;
    // A copy, because a progress listener that starts another connect would replace _connect
    // during the call.
    const Connect current = *_connect;
    current.outcome.progress(static_cast<double>(current.attempts) / current.maxAttempts);
}

void ManagedLightstreamerConnectionFactory::onConnected(PushStatus type)
{
    track(OrvaneTrackingEvent::LIGHTSTREAMER_START_STREAMING, {nameOf(type)});
    // The factory stops listening before the new connection attaches its own handlers, so later
    // status changes are the connection's business alone.
    const Connect done = finish();
    done.outcome.resolve(std::make_shared<ManagedLightstreamerConnection>(done.client, _promises));
}

void ManagedLightstreamerConnectionFactory::fail(engine::ErrorPtr error)
{
    const Connect failed = finish();
    // The listening has ended by now, so a status change caused by this close does not come back
    // as part of the connect.
    closeQuietly(*failed.client);
    failed.outcome.reject(std::move(error));
}

ManagedLightstreamerConnectionFactory::Connect ManagedLightstreamerConnectionFactory::finish()
{
    // Needs a connect in progress, since value() throws on an empty _connect.
    _listening.cancelAll();
    return std::exchange(_connect, std::nullopt).value();
}

}
