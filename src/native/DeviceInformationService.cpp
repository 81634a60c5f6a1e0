/*
 * Asks the native extension for one fact at a time and adds three of them to the log context.
 */
#include "native/DeviceInformationService.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"
#include "native/OrvaneNativeExtension.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("DeviceInformationService");

}

void DeviceInformationService::contribute(LogContextBuilder& builder) const
{
    builder.setParameter("model", getModel());
    builder.setParameter("api", getAndroidSdkVersion());
    builder.setParameter("net", getNetworkType());
}

engine::OptionalText DeviceInformationService::fact(std::string_view function) const
{
    // Tested on every read, so each one without the extension logs the warning again and returns
    // none.
    if (!_extension.isSupported()) {
        LOG.warn("Device information is not available");
        return std::nullopt;
    }
    return _extension.callForText(function);
}

}
