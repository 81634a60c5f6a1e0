#pragma once

#include "engine/core/Text.hpp"

namespace reelhaven {

/// Facts about the device. Each is none where the platform does not give it.
class DevicePropertyService {
public:
    virtual ~DevicePropertyService() = default;

    /// This is also a guest's password: keep it out of the logs.
    virtual engine::OptionalText deviceId() const = 0;
    virtual engine::OptionalText currencyCode() const = 0;
    virtual engine::OptionalText androidSdkVersion() const = 0;
    virtual engine::OptionalText manufacturer() const = 0;
    virtual engine::OptionalText model() const = 0;
    virtual engine::OptionalText country() const = 0;
    virtual engine::OptionalText language() const = 0;
    virtual void logDeviceProperties() const = 0;
};

}
