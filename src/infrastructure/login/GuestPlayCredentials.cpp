#include "infrastructure/login/GuestPlayCredentials.hpp"

#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/services/DevicePropertyService.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven::GuestPlayCredentials {

std::string deviceId()
{
    const std::string id = Services::devicePropertyService().deviceId().value_or("");
    return id.empty() ? Services::globalVars().deployment().fallbackDeviceId : id;
}

std::string email()
{
    return deviceId() + "@" + Services::configurationService().gameType() + ".x";
}

std::string password()
{
    const bool ios = isPlatform(PlatformEnum::IOS, Services::configurationService().platform());
    return ios ? Services::globalVars().deployment().iosGuestPassword : deviceId();
}

}
