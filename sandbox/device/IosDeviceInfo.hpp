#pragma once

#include "engine/runtime/NativeExtensions.hpp"

namespace sandbox {

/// Stands in for the iOS device-information extension.
class IosDeviceInfo final : public engine::ExtensionContext {
public:
    static constexpr std::string_view ID = "com.ferrolith.api.deviceInfo.DeviceInfoNativeExtension";

    explicit IosDeviceInfo(const std::string& deviceId);

    engine::Json call(std::string_view function, const engine::Json::Array& arguments) override;

    /// Changes what one of the getters answers.
    void setFact(std::string_view function, engine::Json value) { _facts.set(function, std::move(value)); }

private:
    engine::Json _facts;
};

}
