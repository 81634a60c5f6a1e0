#include "infrastructure/login/LoginService.hpp"

#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/login/GuestPlayCredentials.hpp"
#include "infrastructure/login/LoginTypeEnum.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"
#include "infrastructure/monitoring/PromiseTemplate.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/services/SoleInstance.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "infrastructure/storage/StorageService.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("LoginService");

}

LoginService::LoginService()
{
    if (soleInstanceExists<LoginService>()) {
        LOG.warn(SECOND_INSTANCE_WARNING);
    }
}

LoginService& LoginService::getInstance()
{
    return soleInstance<LoginService>();
}

LoginService& Services::loginService()
{
    return LoginService::getInstance();
}

engine::Promise<LoginSuccess> LoginService::loginAsGuest()
{
    PromiseTemplate<LoginSuccess> call(Services::promiseFactory());
    call.withLabel("loginService#loginAsGuest")
        .withOrvaneError(OrvaneErrorCodes::GUEST_PLAY_LOGIN_FAILED, "Failed to login as guest.")
        .withLogger(LOG);
    _helper
        .login(LoginHelper::ORVANE,
               {{"email", GuestPlayCredentials::email()}, {"password", GuestPlayCredentials::password()}}, true)
        .then(lifetime(), call.resolveWithArgFromDelegate(), call.reject());
    return call.promise();
}

engine::Promise<> LoginService::logInAgain()
{
    const engine::OptionalText kind = Services::storageService().retrieve(LoginTypeEnum::LOGGED);
    if (kind == LoginTypeEnum::WITH_FACEBOOK) {
        return _loginWithFacebook.logInAgain();
    }
    // No password is kept, so only the player can open an e-mail account again.
    if (kind == LoginTypeEnum::WITH_EMAIL) {
        return _loginWithEmail.askToLogIn();
    }
    return _loginWithEmail.login();
}

engine::Promise<> LoginService::logout()
{
    // A flow that logs out waits for this promise, so it has to end: once it has failed, a late answer must not remove
    // the player or the session that the flow has meanwhile gone on with.
    const auto result =
        Services::promiseFactory().create("loginService#logout", ManagedPromiseFactory::PROMISE_TIMEOUT_MILLIS, true);
    const ConfigurationService& configuration = Services::configurationService();
    const std::string path = OrvaneHttpEndpoints::fill(OrvaneHttpEndpoints::LOGOUT_ENDPOINT,
                                                       {configuration.platform(), configuration.gameType()});
    const auto onLoggedOut = [result] {
        if (!result.pending()) {
            return;
        }
        Services::playerService().playerRemoved();
        Services::sessionService().clearSession();
        result.resolve();
    };
    // A server that no longer knows the session has logged the player out already.
    const auto onFailed = [result, onLoggedOut](const engine::ErrorPtr& error) {
        if (SessionService::isSessionLost(error)) {
            onLoggedOut();
        } else {
            result.reject(error);
        }
    };
    SessionService& session = Services::sessionService();
    session.logOutBegun();
    result.promise().always(lifetime(), [&session] { session.logOutEnded(); });
    Services::orvaneWebApi().execute(
        lifetime(), HttpRequest::GET, path, {}, [onLoggedOut](const engine::Json&) { onLoggedOut(); }, onFailed);
    return result.promise();
}

}
