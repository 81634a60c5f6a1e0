#pragma once

#include "engine/core/Signal.hpp"
#include "engine/runtime/NativeExtensions.hpp"

namespace engine {

/// The device's push-notification service.
class PushNotifications : public Extension {
public:
    static constexpr std::string_view ID = "engine.PushNotifications";

    struct Notification {
        std::string rawPayload;
        int badgeValue = 0;
        std::string title;
    };

    struct Failure {
        int errorId = 0;
        std::string errorMessage;
    };

    /// False if the player has switched them off.
    virtual bool areNotificationsAvailable() const = 0;

    /// Asks for the device's token, which is reported later, and leaves it to the application to send it to a server.
    virtual void startManually(const OptionalText& senderId, bool developmentService) = 0;

    Signal<const std::string&> tokenRegistered;
    Signal<const Failure&> tokenRegistrationFailed;
    Signal<const Notification&> receivedInForeground;
    Signal<const Notification&> resumedFromNotification;
};

}
