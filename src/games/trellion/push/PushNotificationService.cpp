/*
 * Obtains a push token from the device and passes it to the server. registerPushToken() is the way
 * in: without a token it connects listeners and starts the native service, whose token event then
 * leads to registerWithServer(). Once a token is stored, the same call goes straight to the
 * server. The token lives only in this object, so a new instance starts from the beginning.
 */
#include "games/trellion/push/PushNotificationService.hpp"

#include "engine/runtime/extensions/PushNotifications.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/logging/Secrets.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/services/DevicePropertyService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/services/SoleInstance.hpp"

#include <fmt/core.h>

namespace reelhaven {

using engine::PushNotifications;

namespace {

constexpr OrvaneLogger LOG("PushNotificationService");
constexpr std::string_view NOT_SUPPORTED = "Push on this device is not supported!";

void logNotification(std::string_view occasion, const PushNotifications::Notification& notification)
{
    LOG.info(fmt::format("{} payload={}, badgeValue={}, title{}", occasion, notification.rawPayload,
                         notification.badgeValue, notification.title));
}

}

PushNotificationService::PushNotificationService()
{
    // A second instance is only reported; its construction goes on.
    if (soleInstanceExists<PushNotificationService>()) {
        LOG.warn(SECOND_INSTANCE_WARNING);
    }
}

PushNotificationService& PushNotificationService::getInstance()
{
    return soleInstance<PushNotificationService>();
}

// This accessor leads to the same sole instance as getInstance().
PushNotificationService& Services::pushNotificationService()
{
    return PushNotificationService::getInstance();
}

void PushNotificationService::registerPushToken()
{
    LOG.debug("registerPushToken invoked.");
    auto* push = Services::context().get<engine::NativeExtensions>().findSdk<PushNotifications>();
    // No extension, a known token and a first start are told apart in this order, so without the
    // extension a stored token is not sent either.
    if (!push) {
        LOG.info(NOT_SUPPORTED);
    } else if (_pushToken) {
        registerWithServer();
    } else {
        initialise(*push);
    }
}

void PushNotificationService::initialise(PushNotifications& push)
{
    LOG.debug("initialise invoked. supported=true");
    // The extension can be present while notifications are not available; then no listener is
    // connected and nothing is started.
    if (!push.areNotificationsAvailable()) {
        LOG.info(NOT_SUPPORTED);
        return;
    }
    LOG.info("Push on this device is enabled!");
    // The listeners come before the start, so that a token reported during the start is not
    // missed.
    listenTo(push);
    push.startManually(Services::globalVars().pushId(), false);
}

void PushNotificationService::listenTo(PushNotifications& push)
{
    // A second registerPushToken() before the token arrives leads here again. Without the cancel,
    // one token would then be registered with the server twice.
    _listeners.cancelAll();
    push.tokenRegistered.connect(_listeners, [this](const std::string& token) {
        // The token has to be stored first, because registerWithServer() reads it from the member.
        _pushToken = token;
        registerWithServer();
    });
    // A failure leaves the token empty, so the next registerPushToken() tries the whole start
    // again.
    push.tokenRegistrationFailed.connect(_listeners, [](const PushNotifications::Failure& failure) {
        LOG.warn(fmt::format("onRegistrationFailed invoked. error={}={}", failure.errorId, failure.errorMessage));
    });
    push.receivedInForeground.connect(_listeners, [](const PushNotifications::Notification& notification) {
        logNotification("Push notification came when app is opened.", notification);
    });
    push.resumedFromNotification.connect(_listeners, [](const PushNotifications::Notification& notification) {
        logNotification("Player activated app trough Push Notification.", notification);
    });
}

// Both callers make sure that a token is stored before they come here.
void PushNotificationService::registerWithServer()
{
    const GlobalVars& globalVars = Services::globalVars();
    const engine::OptionalText deviceId = Services::devicePropertyService().deviceId();
    // The device id is masked for the log and the token is left out; the form below carries both
    // in full.
    LOG.info(fmt::format("Push details: pushId={}, appId={}, gameType={}, deviceId={}",
                         globalVars.pushId().value_or("null"), globalVars.appId().value_or("null"),
                         globalVars.gameType(), masked(deviceId)));

    engine::Form fields;
    fields.add("gameType", globalVars.gameType()).add("pushToken", _pushToken);
    fields.add("appId", globalVars.appId()).add("deviceId", deviceId);
    // A failed request is logged and not repeated here. The token is kept, so another
    // registerPushToken() sends it again.
    Services::orvaneWebApi().execute(
        lifetime(), HttpRequest::POST, OrvaneHttpEndpoints::PUSH_REGISTRATION, std::move(fields),
        [](const engine::Json&) { LOG.debug("onTokenSent invoked."); },
        [](const engine::ErrorPtr& error) { LOG.warn("onTokenFailedToSend invoked. err=" + error->toString()); });
}

}
