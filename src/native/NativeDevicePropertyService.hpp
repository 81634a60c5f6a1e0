/*
 * Joins two native sources behind one interface. The currency code comes only from the iOS
 * extension, the device id from either, and the other facts from the DeviceInformationService.
 * Nothing is cached, so each getter asks its source anew and may answer none.
 */
#pragma once

#include "infrastructure/services/DevicePropertyService.hpp"
#include "native/DeviceInfoNativeExtension.hpp"
#include "native/DeviceInformationService.hpp"

namespace reelhaven {

/// Takes each device fact from the extension that this platform has for it.
class NativeDevicePropertyService final : public engine::Service, public DevicePropertyService {
public:
    NativeDevicePropertyService(DeviceInformationService& android, engine::NativeExtensions& extensions)
        : _android(android)
        , _ios(extensions)
    {
    }

    engine::OptionalText deviceId() const override;
    engine::OptionalText currencyCode() const override { return _ios.getDeviceCurrencyCode(); }
    engine::OptionalText androidSdkVersion() const override { return _android.getAndroidSdkVersion(); }
    engine::OptionalText manufacturer() const override { return _android.getManufacturer(); }
    engine::OptionalText model() const override { return _android.getModel(); }
    engine::OptionalText country() const override { return _android.getCountry(); }
    engine::OptionalText language() const override { return _android.getLanguage(); }
    void logDeviceProperties() const override;

private:
    DeviceInformationService& _android;
    // Owned, and looked up once in this constructor; the service above is only borrowed and must
    // outlive this object.
    DeviceInfoNativeExtension _ios;
};

}
