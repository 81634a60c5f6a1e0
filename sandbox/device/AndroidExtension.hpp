#pragma once

#include "engine/runtime/NativeExtensions.hpp"

namespace engine {
class Storage;
}

namespace sandbox {

/// Stands in for the application's own Android extension: device facts, preferences and the store's game service.
class AndroidExtension final : public engine::ExtensionContext {
public:
    static constexpr std::string_view ID = "com.orvane.native.OrvaneNativeExtension";

    /// The store in which the preferences are kept.
    static constexpr std::string_view PREFERENCES = "device.preferences";

    AndroidExtension(engine::Storage& storage, std::string deviceId, std::string manufacturer);

    engine::Json call(std::string_view function, const engine::Json::Array& arguments) override;

    /// The calls that reached the game service, each as its function followed by its argument.
    const std::vector<std::string>& gameServiceCalls() const { return _gameServiceCalls; }

private:
    engine::Storage& _storage;
    engine::Json _facts;
    std::vector<std::string> _gameServiceCalls;
};

}
