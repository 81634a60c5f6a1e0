/*
 * Registers the device's guest with the server and converts a guest into a permanent account.
 * Registration takes a log-in number before its request and compares it when the reply comes, so a
 * reply that a newer log-in has overtaken does not set up a session. Both conversions describe
 * themselves in a Conversion and share one request path, which stores the log-in type and updates
 * the player before it resolves. Failures other than an overtaken log-in are logged and then
 * passed to the caller through the promise.
 */
#include "infrastructure/login/RegistrationService.hpp"

#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/login/GuestPlayCredentials.hpp"
#include "infrastructure/login/GuestPlayOperationErrorCategorizer.hpp"
#include "infrastructure/login/LoginHelper.hpp"
#include "infrastructure/login/LoginTypeEnum.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/services/SoleInstance.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "infrastructure/storage/StorageService.hpp"

namespace reelhaven {

using engine::ErrorPtr;
using engine::Json;

namespace {

constexpr OrvaneLogger LOG("RegistrationService");

// The error must not be null, as its message is read for the log before the promise is rejected.
template <typename T>
void fail(const engine::Deferred<T>& result, const ErrorPtr& error)
{
    LOG.error(error->message(), error);
    result.reject(error);
}

// The number in logIn is the one that registerGuestPlayAccount drew for this request. The handler
// settles the promise exactly once on each of its three paths.
void onRegistrationReply(const engine::Deferred<LoginSuccess>& result, const Json& reply, unsigned logIn)
{
    // This test has to come before processSessionDetails, or a late reply would be processed over
    // the session of the newer log-in. Being overtaken is logged as information and has its own
    // error type, so callers can tell it from a failed registration.
    if (!Services::sessionService().isNewestLogIn(logIn)) {
        LOG.info("A later log-in has taken the place of this registration");
        result.reject(std::make_shared<LogInSuperseded>());
        return;
    }
    // The server calls the registration unsuccessful, but still describes a session, when one exists already.
    const Json& session = reply["sessionDetails"];
    // The player's id is required in either case. With "successful" false, an availability present
    // and playerId 42, the existing session is used; with "successful" true but no playerId, the
    // reply is treated as a failure and its errors are categorised.
    if ((reply["successful"].truthy() || session["availability"].truthy()) && !session["playerId"].isNone()) {
        result.resolve(LoginHelper::processSessionDetails(session, LoginHelper::ORVANE, true));
    } else {
        fail(result, GuestPlayOperationErrorCategorizer::toRegistrationError(reply["errors"]));
    }
}

}

// What differs between the two conversions. The character pointers are copied as pointers into
// handlers that run later, so their texts must outlive the request, as string literals do.
struct RegistrationService::Conversion {
    const char* label;
    const char* provider;
    const char* loginType;
    engine::Form fields;

    /// Without one the reply names the player.
    engine::OptionalText displayName;
    // This code and the message below describe a request that failed as a whole; a reply that
    // refuses the conversion gets its error from the categorizer instead.
    int failureCode;
    const char* failureMessage;
};

RegistrationService::RegistrationService()
{
    // A second instance is reported but not prevented; construction goes on after the warning.
    if (soleInstanceExists<RegistrationService>()) {
        LOG.warn(SECOND_INSTANCE_WARNING);
    }
}

RegistrationService& RegistrationService::getInstance()
{
    return soleInstance<RegistrationService>();
}

// Gives the same instance as getInstance, for code that reaches its services through Services.
RegistrationService& Services::registrationService()
{
    return RegistrationService::getInstance();
}

// The guest's e-mail address and password come from GuestPlayCredentials, so the caller supplies
// just what other players see.
engine::Promise<LoginSuccess> RegistrationService::registerGuestPlayAccount(const std::string& displayName,
                                                                            const std::string& avatarUrl)
{
    LOG.debug("registerGuestPlayAccount invoked.");
    const ConfigurationService& configuration = Services::configurationService();
    engine::Form fields{
        {"platform", configuration.platform()},
        {"gameType", configuration.gameType()},
        {"displayName", displayName},
        {"avatarUrl", avatarUrl},
        {"emailAddress", GuestPlayCredentials::email()},
        {"password", GuestPlayCredentials::password()},
        {"partner", std::string(nameOf(configuration.partner()))},
    };
    const auto result = Services::promiseFactory().create<LoginSuccess>("registrationService#registerGuestPlayAccount");
    // Drawn before the request is sent, so that a log-in begun while it is under way counts as
    // newer than this one.
    const unsigned logIn = Services::sessionService().beginLogIn();
    const auto onReply = [result, logIn](const Json& reply) { onRegistrationReply(result, reply, logIn); };
    const auto onFailure = [result](const ErrorPtr& cause) {
        fail(result,
             makeError(OrvaneErrorCodes::GUEST_PLAY_OPERATION_FAILED, "Failed to register guest account.", cause));
    };
    Services::orvaneWebApi().execute(lifetime(), HttpRequest::POST, OrvaneHttpEndpoints::GUEST_REGISTRATION_ENDPOINT,
                                     std::move(fields), onReply, onFailure);
    return result.promise();
}

// Passes the chosen display name along in the Conversion as well, so the player gets that name
// whatever the reply contains.
engine::Promise<> RegistrationService::convertGuestPlayAccountToOrvaneAccount(const std::string& displayName,
                                                                              const std::string& emailAddress,
                                                                              const std::string& password)
{
    return convert({
        .label = "registrationService#convertGuestPlayAccountToOrvaneAccount",
        .provider = LoginHelper::ORVANE,
        .loginType = LoginTypeEnum::WITH_EMAIL,
        .fields = {{"displayName", displayName}, {"emailAddress", emailAddress}, {"password", password}},
        .displayName = displayName,
        .failureCode = OrvaneErrorCodes::GUEST_PLAY_ORVANE_CONVERSION_FAILED,
        .failureMessage = "Failed to convert guest account to Orvane account.",
    });
}

// Leaves displayName unset, since the caller has just an access token; the name is then read from
// the reply.
engine::Promise<> RegistrationService::convertGuestPlayAccountToFacebookAccount(const std::string& accessToken)
{
    return convert({
        .label = "registrationService#convertGuestPlayAccountToFacebookAccount",
        .provider = LoginHelper::FACEBOOK,
        .loginType = LoginTypeEnum::WITH_FACEBOOK,
        .fields = {{"gameType", Services::configurationService().gameType()}, {"accessToken", accessToken}},
        .failureCode = OrvaneErrorCodes::GUEST_PLAY_FACEBOOK_CONVERSION_FAILED,
        .failureMessage = "Failed to convert guest account to Facebook account.",
    });
}

engine::Promise<> RegistrationService::convert(const Conversion& conversion)
{
    const auto result = Services::promiseFactory().create(conversion.label);
    // The Conversion is captured by value because the caller's object is a temporary that is gone
    // when the reply arrives.
    const auto onReply = [result, conversion](const Json& reply) {
        if (!reply["successful"].truthy()) {
            fail(result, GuestPlayOperationErrorCategorizer::toConversionError(reply["errors"]));
            return;
        }
        // The stored log-in type and the player are brought up to date before the promise
        // resolves, so code that continues from it finds both changed. A refused conversion
        // returns earlier and leaves both untouched.
        Services::storageService().store(LoginTypeEnum::LOGGED, conversion.loginType);
        // A name given by the caller wins over the reply's. For Facebook none is given, so a reply
        // naming "Ann" yields "Ann", and one without a name yields an empty string.
        Services::playerService().playerConverted(conversion.displayName.value_or(reply["displayName"].textOr("")),
                                                  conversion.provider);
        result.resolve();
    };
    const auto onFailure = [result, conversion](const ErrorPtr& cause) {
        fail(result, makeError(conversion.failureCode, conversion.failureMessage, cause));
    };
    // The provider's name is part of the endpoint's path, and is also what the player service is
    // told on success.
    const std::string path =
        OrvaneHttpEndpoints::fill(OrvaneHttpEndpoints::GUEST_CONVERSION_ENDPOINT, {conversion.provider});
    Services::orvaneWebApi().execute(lifetime(), HttpRequest::POST, path, conversion.fields, onReply, onFailure);
    return result.promise();
}

}
