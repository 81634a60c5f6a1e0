/*
 * Wraps one native extension behind typed methods. The constructor looks the extension's context
 * up once, and the methods that ask the device go through call, which hands the function name and
 * arguments to that context or answers with an empty Json when there is none. The device facts
 * also pass through fact, which turns the answer into optional text.
 */
#pragma once

#include "engine/runtime/NativeExtensions.hpp"

namespace reelhaven {

/// The iOS device-information extension. On other devices every answer is none.
class DeviceInfoNativeExtension {
public:
    static constexpr std::string_view EXTENSION_ID = "com.ferrolith.api.deviceInfo.DeviceInfoNativeExtension";

    explicit DeviceInfoNativeExtension(engine::NativeExtensions& extensions)
        : _context(extensions.findContext(EXTENSION_ID))
    {
    }

    // Depends only on the lookup at construction, so the answer stays the same for the object's
    // life.
    bool isSupported() const { return _context != nullptr; }

    engine::OptionalText getDeviceIdFromKeyChainStore() const { return fact("getDeviceIdFromKeyChainStore"); }
    engine::OptionalText getDeviceId() const { return fact("getDeviceId"); }
    engine::OptionalText getDeviceCurrencyCode() const { return fact("getDeviceCurrencyCode"); }
    engine::OptionalText getDeviceCurrencySymbol() const { return fact("getDeviceCurrencySymbol"); }
    engine::OptionalText getDeviceLanguageCode() const { return fact("getDeviceLanguageCode"); }
    engine::OptionalText getDeviceLanguageIdentifier() const { return fact("getDeviceLanguageIdentifier"); }
    engine::OptionalText getDeviceModel() const { return fact("getDeviceModel"); }
    engine::OptionalText getSystemVersion() const { return fact("getSystemVersion"); }

    // Unlike the facts above, this hands back the raw Json.
    engine::Json getStringLength(const std::string& text) const { return call("as_getStringLength", {text}); }
    engine::Json getArgumentType(const engine::Json& value) const { return call("as_getArgumentType", {value}); }
    engine::Json reverseArray(const engine::Json& array) const { return call("as_reverseArrayInPlace", {array}); }
    void log(const std::string& text) const { call("log", {text}); }

private:
    engine::OptionalText fact(std::string_view function) const { return call(function, {}).optionalText(); }

    engine::Json call(std::string_view function, const engine::Json::Array& arguments) const
    {
        return _context ? _context->call(function, arguments) : engine::Json();
    }

    // Null without the extension, which is why the methods go through call. This class never
    // deletes it.
    engine::ExtensionContext* _context;
};

}
