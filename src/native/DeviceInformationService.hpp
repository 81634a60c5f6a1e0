/*
 * Offers device facts by name, each getter passing its native function name to the shared fact
 * method. The same object is also a contributor to the log context, which receives some of these
 * facts.
 */
#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/logging/ILogContextContributor.hpp"

namespace reelhaven {

class OrvaneNativeExtension;

/// The device facts of the own native extension, read anew each time. Each is none where the extension is missing.
class DeviceInformationService final : public engine::Service, public ILogContextContributor {
public:
    explicit DeviceInformationService(OrvaneNativeExtension& extension)
        : _extension(extension)
    {
    }

    // The names are resolved on the native side, so a mistyped string still compiles and only
    // shows at run time.
    engine::OptionalText getDeviceId() const { return fact("getDeviceId"); }
    engine::OptionalText getManufacturer() const { return fact("getManufacturer"); }
    engine::OptionalText getModel() const { return fact("getModel"); }
    engine::OptionalText getAndroidSdkVersion() const { return fact("getAndroidSdkVersion"); }
    engine::OptionalText getNetworkType() const { return fact("getNetworkType"); }
    engine::OptionalText getCountry() const { return fact("getCountry"); }
    engine::OptionalText getLanguage() const { return fact("getLanguage"); }

    void contribute(LogContextBuilder& builder) const override;

private:
    engine::OptionalText fact(std::string_view function) const;

    OrvaneNativeExtension& _extension;
};

}
