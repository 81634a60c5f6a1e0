/*
 * Recognises a notched iPhone by searching the container's operating system text for known model
 * identifiers. It reads the container through Services, so that must be available before the first
 * call.
 */
#include "gamemodule/Device.hpp"

#include "engine/core/Text.hpp"
#include "engine/runtime/System.hpp"
#include "infrastructure/services/Services.hpp"

#include <algorithm>

namespace reelhaven::Device {

bool isiPhoneX()
{
    constexpr std::string_view NOTCHED_MODELS[]{"iPhone10,3", "iPhone10,6", "iPhone11,2", "iPhone11,4", "iPhone11,6",
                                                "iPhone11,8", "iPhone12,1", "iPhone12,3", "iPhone12,5"};

    const std::string& system = Services::context().get<engine::SystemFacts>().operatingSystem;
    // The identifier may stand anywhere in the text. If none is found, as on other devices, the
    // result is false.
    return std::ranges::any_of(NOTCHED_MODELS, [&](std::string_view model) { return engine::contains(system, model); });
}

}
