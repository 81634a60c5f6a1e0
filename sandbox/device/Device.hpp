#pragma once

#include "engine/core/Error.hpp"
#include "engine/runtime/NativeExtensions.hpp"

#include <map>

namespace engine {
class Random;
class Storage;
}

namespace sandbox {

/// Stands in for a phone or tablet: it has the native extensions and SDKs of one platform.
///
/// A stand-in is a class with an `ID` that implements an interface of engine/runtime/extensions. The constructor
/// installs it on the platforms that have it, and tests reach it with `get`.
class Device final : public engine::NativeExtensions {
public:
    /// The platform is "ANDROID", "AMAZON" or "IOS", in any letter case. What the device remembers, such as its id, is
    /// kept in the storage.
    Device(std::string_view platform, engine::Storage& storage, engine::Random& random);

    engine::Extension* find(std::string_view id) override;

    const std::string& deviceId() const { return _deviceId; }

    /// Throws an Error if this device lacks the stand-in.
    template <typename StandIn>
    StandIn& get()
    {
        auto* standIn = findSdk<StandIn>();
        if (!standIn) {
            throw engine::Error("This device has no " + std::string(StandIn::ID));
        }
        return *standIn;
    }

    template <typename StandIn, typename... Args>
    void install(Args&&... arguments)
    {
        _extensions[StandIn::ID] = std::make_unique<StandIn>(std::forward<Args>(arguments)...);
    }

    /// Only while no application is running, since the client holds on to what it has found.
    template <typename StandIn>
    void uninstall()
    {
        _extensions.erase(StandIn::ID);
    }

private:
    std::string _deviceId;
    std::map<std::string_view, std::unique_ptr<engine::Extension>> _extensions;
};

}
