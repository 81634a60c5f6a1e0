#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Text.hpp"

namespace engine {
class PushNotifications;
}

namespace reelhaven {

/// Gets the device's push token and registers it with the server. Notifications that arrive are only logged.
class PushNotificationService final : public engine::Service {
public:
    PushNotificationService();

    static PushNotificationService& getInstance();

    /// Starts the device's service until it has given a token, and from then on registers that token again.
    void registerPushToken();

private:
    void initialise(engine::PushNotifications& push);
    void listenTo(engine::PushNotifications& push);
    void registerWithServer();

    engine::ChildLifetime _listeners{lifetime()};
    engine::OptionalText _pushToken;
};

}
