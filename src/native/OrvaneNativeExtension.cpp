/*
 * Looks the extension up once and keeps the pointer, whose being null or not is the whole test of
 * support that later calls rely on.
 */
#include "native/OrvaneNativeExtension.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"

#include <fmt/core.h>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("OrvaneNativeExtension");

}

void OrvaneNativeExtension::create()
{
    LOG.debug("Initializing native extension");
    // isSupported reads this pointer, so the lookup has to come before the check and the calls
    // below.
    _nativeContext = _extensions.findContext(EXTENSION_ID);
    LOG.debug(fmt::format("Context created? {}", isSupported()));
    if (!isSupported()) {
        return;
    }
    const engine::OptionalText manufacturer = callForText("getManufacturer");
    LOG.debug("Model is: " + manufacturer.value_or("null"));
    // A result that is no text leaves this empty, which equals no name, so the game centre is then
    // skipped as for another maker.
    if (manufacturer == "Amazon") {
        callNative("initialiseGameCentre");
    }
}

engine::Json OrvaneNativeExtension::callNative(std::string_view function, const engine::Json::Array& arguments) const
{
    if (!isSupported()) {
        throw engine::Error(fmt::format("{} was called without the native extension", function));
    }
    return _nativeContext->call(function, arguments);
}

engine::OptionalText OrvaneNativeExtension::callForText(std::string_view function,
                                                        const engine::Json::Array& arguments) const
{
    const engine::Json result = callNative(function, arguments);
    return result.isText() ? result.optionalText() : std::nullopt;
}

}
