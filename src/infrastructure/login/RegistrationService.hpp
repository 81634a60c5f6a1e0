#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Promise.hpp"
#include "infrastructure/login/LoginMessages.hpp"

namespace reelhaven {

/// Registers the device's guest, and turns a guest into an e-mail or a Facebook account.
class RegistrationService final : public engine::Service {
public:
    RegistrationService();

    static RegistrationService& getInstance();

    /// A registration that yields a session also makes the guest current.
    engine::Promise<LoginSuccess> registerGuestPlayAccount(const std::string& displayName,
                                                           const std::string& avatarUrl);

    engine::Promise<> convertGuestPlayAccountToOrvaneAccount(const std::string& displayName,
                                                             const std::string& emailAddress,
                                                             const std::string& password);
    engine::Promise<> convertGuestPlayAccountToFacebookAccount(const std::string& accessToken);

private:
    struct Conversion;

    engine::Promise<> convert(const Conversion& conversion);
};

}
