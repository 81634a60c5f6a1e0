#pragma once

#include "engine/container/Service.hpp"
#include "engine/runtime/NativeExtensions.hpp"

namespace reelhaven {

/// The application's own Android extension. It is unsupported until `create` has found it.
class OrvaneNativeExtension final : public engine::Service {
public:
    static constexpr std::string_view EXTENSION_ID = "com.orvane.native.OrvaneNativeExtension";

    explicit OrvaneNativeExtension(engine::NativeExtensions& extensions)
        : _extensions(extensions)
    {
    }

    void create();
    bool isSupported() const { return _nativeContext != nullptr; }
    engine::ExtensionContext* nativeContext() const { return _nativeContext; }

    /// Throws an Error while the extension is unsupported.
    engine::Json callNative(std::string_view function, const engine::Json::Array& arguments = {}) const;

    /// The result if it is a text, and none otherwise.
    engine::OptionalText callForText(std::string_view function, const engine::Json::Array& arguments = {}) const;

private:
    engine::NativeExtensions& _extensions;
    engine::ExtensionContext* _nativeContext = nullptr;
};

}
