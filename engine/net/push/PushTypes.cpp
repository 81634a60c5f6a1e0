/*
 * Turns the push enums into texts by position, and rejects settings whose protocol is neither http
 * nor https.
 */
#include "engine/net/push/PushTypes.hpp"

#include "engine/core/Error.hpp"

#include <array>

namespace engine {

std::string_view nameOf(PushStatus status)
{
    // The enumerator's value is the index, so both orders must match: Polling is 3 and gives
    // "POLLING".
    static constexpr std::array NAMES{"DISCONNECTED", "CONNECTING", "STREAMING", "POLLING", "STALLED"};
    return NAMES.at(static_cast<std::size_t>(status));
}

std::string_view nameOf(PushError::Kind kind)
{
    static constexpr std::array NAMES{"serverError", "dataError", "controlConnectionError", "connectionDrop"};
    return NAMES.at(static_cast<std::size_t>(kind));
}

void PushSettings::checkProtocol() const
{
    if (protocol != "http" && protocol != "https") {
        throw Error("The push protocol must be http or https, not '" + protocol + "'");
    }
}

}
