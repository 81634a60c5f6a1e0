#pragma once

#include "engine/runtime/extensions/PushNotifications.hpp"

namespace sandbox {

/// A push service that hands out a token a moment after it is started. Tests emit its other events themselves.
class StandInPush final : public engine::PushNotifications, private engine::Owner {
public:
    explicit StandInPush(std::string token)
        : _token(std::move(token))
    {
    }

    bool areNotificationsAvailable() const override { return notificationsAllowed; }
    void startManually(const engine::OptionalText& senderId, bool developmentService) override;

    const std::string& token() const { return _token; }

    /// The sender id of each start.
    const std::vector<engine::OptionalText>& starts() const { return _starts; }

    bool notificationsAllowed = true;
    bool refusesRegistration = false;

private:
    std::string _token;
    std::vector<engine::OptionalText> _starts;
};

}
