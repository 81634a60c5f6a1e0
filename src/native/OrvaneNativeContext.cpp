/*
 * Sends named calls to the native extension. The public methods choose the function, its arguments
 * and a warning, and callOrWarn either makes the call or logs that warning.
 */
#include "native/OrvaneNativeContext.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("OrvaneNativeContext");
constexpr std::string_view CANNOT_DISPATCH = "Impossible to dispatch native extension. Native extension not supported.";

}

void OrvaneNativeContext::publishAchievement(const std::string& achievementId)
{
    callOrWarn("publishAchievement", {achievementId}, CANNOT_DISPATCH);
}

void OrvaneNativeContext::displayAmazonAchievementsOverlay()
{
    callOrWarn("showAchievements", {}, "Impossible to display amazon achievements. Native extension not supported.");
}

void OrvaneNativeContext::dispatchNativeMessage(const std::string& type, const engine::Json& message)
{
    // The arguments go over as an array, so their order counts: type first, then message.
    callOrWarn("messageReceived", {type, message}, CANNOT_DISPATCH);
}

void OrvaneNativeContext::callOrWarn(std::string_view function, const engine::Json::Array& arguments,
                                     std::string_view warning)
{
    if (isSupported()) {
        _extension.callNative(function, arguments);
    } else {
        // The request is dropped, not queued, and the caller is not told.
        LOG.warn(warning);
    }
}

}
