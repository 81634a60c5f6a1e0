#include "infrastructure/login/LoginHelper.hpp"

#include "engine/core/Numbers.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/availability/CountdownMessage.hpp"
#include "infrastructure/availability/MaintenanceInstant.hpp"
#include "infrastructure/availability/MaintenanceService.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"
#include "infrastructure/player/InternalPlayerStatisticsService.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/DevicePropertyService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "infrastructure/util/RangeTable.hpp"

#include <fmt/core.h>

#include <cmath>

namespace reelhaven {

using engine::ErrorPtr;
using engine::Json;

namespace {

constexpr OrvaneLogger LOG("LoginHelper");

using PendingLogin = engine::Deferred<LoginSuccess>;

/// The one number of a log-in's session, which every log-in reads.
constexpr engine::Range RANGES[]{maintenanceInstantRange("maintenanceStartsAtMillis")};

/// The instant at which the session says a maintenance starts, NaN for none, or nothing where it makes no sense. The
/// server says 0, as it does to the search for a table, or nothing when none is scheduled, so only another number is an
/// instant, and a text that holds none is no instant either. One that makes no sense costs the log-in nothing: the
/// maintenance that was announced before stays.
std::optional<double> maintenanceStartOf(const Json& session)
{
    const Json& startsAt = session["maintenanceStartsAtMillis"];
    if (startsAt.isNone() || startsAt.number() == 0 || std::isnan(startsAt.number())) {
        return engine::NOT_A_NUMBER;
    }
    if (!rangeOf(RANGES, "maintenanceStartsAtMillis").holds(startsAt.number())) {
        LOG.warn("Passing over a maintenance instant that makes no sense in the session: " +
                 engine::numberToText(startsAt.number()));
        return std::nullopt;
    }
    return startsAt.number();
}

void refuse(const PendingLogin& result, const std::string& provider, const std::string& reason)
{
    const ErrorPtr error = makeError(OrvaneErrorCodes::LOGIN_REFUSED_BY_SERVER,
                                     fmt::format("Login failed (provider={}, error={})", provider, reason));
    LOG.error("Login error!");
    LOG.error(error->message(), error);
    result.reject(error);
}

void onLoginReply(const PendingLogin& result, const Json& reply, const std::string& provider, bool guest,
                  unsigned logIn)
{
    if (!Services::sessionService().isNewestLogIn(logIn)) {
        LOG.info("A later log-in has taken the place of this one");
        result.reject(std::make_shared<LogInSuperseded>());
        return;
    }
    const Json& authentication = reply["authenticationResult"];
    if (!authentication["authenticated"].truthy()) {
        refuse(result, provider,
               authentication["authenticationFailure"]["userFacingMessage"].textOr(LoginHelper::UNABLE_TO_LOG_IN));
        return;
    }
    Json session = reply["sessionInformation"];
    for (const std::string_view key : {"playerId", "name", "newPlayer"}) {
        session.set(key, authentication["loggedInPlayer"][key]);
    }
    if (session["encodedSession"].isNone() || session["playerId"].isNone()) {
        refuse(result, provider, LoginHelper::UNABLE_TO_LOG_IN);
        return;
    }

    LOG.info("Login successful!");
    const LoginSuccess success = LoginHelper::processSessionDetails(session, provider, guest);
    Services::internalPlayerStatisticsService().incrementSuccessfulLoginCount();
    result.resolve(success);
}

void onLoginFailure(const PendingLogin& result, const ErrorPtr& cause)
{
    const ErrorPtr error = std::make_shared<OrvaneError>(codeOf(cause), LoginHelper::UNABLE_TO_LOG_IN, cause);
    LOG.error("Login failed", error);
    result.reject(error);
}

}

engine::Promise<LoginSuccess> LoginHelper::login(const std::string& provider, engine::Form fields, bool guest)
{
    const auto result = Services::promiseFactory().create<LoginSuccess>("loginService#login");
    const ConfigurationService& configuration = Services::configurationService();
    const std::string path = OrvaneHttpEndpoints::fill(OrvaneHttpEndpoints::AUTH_ENDPOINT,
                                                       {configuration.gameType(), configuration.platform(), provider});

    const DevicePropertyService& device = Services::devicePropertyService();
    device.logDeviceProperties();
    SessionService& session = Services::sessionService();
    session.clearSession();
    const unsigned logIn = session.beginLogIn();
    fields.set("clientContext", Json::object({{"DEVICE_ID", device.deviceId()}}).dump());

    Services::orvaneWebApi().execute(
        lifetime(), HttpRequest::POST, path, std::move(fields),
        [result, provider, guest, logIn](const Json& reply) { onLoginReply(result, reply, provider, guest, logIn); },
        [result](const ErrorPtr& cause) { onLoginFailure(result, cause); });
    return result.promise();
}

LoginSuccess LoginHelper::processSessionDetails(const Json& session, const std::string& provider, bool guest)
{
    LoginSuccess success{.name = session["name"].textOr(""),
                         .playerId = session["playerId"].textOr(""),
                         .newPlayer = session["newPlayer"].truthy()};
    const engine::OptionalText key = session["encodedSession"].optionalText();
    const std::optional<double> maintenanceStart = maintenanceStartOf(session);

    Services::sessionService().storeSessionDetails(key);
    Services::playerService().playerChanged(success.playerId, success.name, success.newPlayer, provider, guest);
    Services::maintenanceService().setStatus(session["availability"].optionalText());
    if (maintenanceStart) {
        Services::dispatcher().dispatch(CountdownMessage(*maintenanceStart));
    }
    Services::dispatcher().dispatch(
        LoginSuccessBroadcastMessage{success.name, success.playerId, success.newPlayer, key.value_or("")});
    return success;
}

}
