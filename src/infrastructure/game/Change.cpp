#include "infrastructure/game/Change.hpp"

#include <fmt/core.h>

namespace reelhaven {

std::string GameTimeout::toString() const
{
    return fmt::format("GameTimeout{{type={},initialTime={},remainingTime={}}}", type, initialTime, remainingTime);
}

std::string Change::toString() const
{
    return fmt::format("Change{{increment={},type={},details={},tableId={},iAmPlayer={},allowedActions={},"
                       "gameTimeout={},balance={},isInitialRendering={}}}",
                       engine::numberToText(increment), type.value_or("null"), engine::join(details, ","),
                       tableId.value_or("null"), iAmPlayer, engine::join(allowedActions, ","),
                       gameTimeout ? gameTimeout->toString() : "null", engine::numberToText(balance),
                       isInitialRendering);
}

}
