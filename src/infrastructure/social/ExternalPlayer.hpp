/*
 * Plain records that tie a provider's id for a user to a registration status, which stays UNKNOWN
 * until something sets it.
 */
#pragma once

#include "infrastructure/social/RegistrationStatusEnum.hpp"

#include <string>

namespace reelhaven {

/// Somebody whom an outside provider knows.
struct ExternalPlayer {
    std::string providerName;
    std::string externalId;
    std::string displayName;
    RegistrationStatusEnum registrationStatus = RegistrationStatusEnum::UNKNOWN;
};

struct ExternalPlayerRegistrationStatus {
    std::string externalId;
    RegistrationStatusEnum registrationStatus = RegistrationStatusEnum::UNKNOWN;
};

}
