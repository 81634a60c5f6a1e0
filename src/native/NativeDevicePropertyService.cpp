/*
 * Chooses the source of the device id and logs the device facts in one line.
 */
#include "native/NativeDevicePropertyService.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/logging/Secrets.hpp"

#include <fmt/core.h>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("NativeDevicePropertyService");

}

engine::OptionalText NativeDevicePropertyService::deviceId() const
{
    // Support for the iOS extension decides the platform here.
    if (!_ios.isSupported()) {
        return _android.getDeviceId();
    }
    // The id from the key chain comes first; none or an empty text there falls through to
    // getDeviceId.
    const engine::OptionalText kept = _ios.getDeviceIdFromKeyChainStore();
    return kept && !kept->empty() ? kept : _ios.getDeviceId();
}

void NativeDevicePropertyService::logDeviceProperties() const
{
    LOG.info(fmt::format(
        "logDeviceProperties invoked. deviceId={}, manufacturer={}, model={}, androidSDK={}, country={}, language={}",
        masked(_android.getDeviceId()), manufacturer().value_or("null"), model().value_or("null"),
        androidSdkVersion().value_or("null"), country().value_or("null"), language().value_or("null")));
}

}
