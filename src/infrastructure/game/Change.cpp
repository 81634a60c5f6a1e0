/*
 * Writes changes and time-outs out as text, supplies the one empty head that changes without a
 * document share, and finds where the last game starts in a run of changes.
 */
#include "infrastructure/game/Change.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace reelhaven {

std::string GameTimeout::toString() const
{
    return fmt::format("GameTimeout{{type={},initialTime={},remainingTime={}}}", type, initialTime, remainingTime);
}

std::shared_ptr<const StatusHead> StatusHead::none()
{
    static const auto nothing = std::make_shared<const StatusHead>();
    return nothing;
}

std::string Change::toString() const
{
    return fmt::format("Change{{increment={},type={},details={},tableId={},iAmPlayer={},allowedActions={},"
                       "gameTimeout={},balance={},isInitialRendering={}}}",
                       engine::numberToText(increment), type.value_or("null"), engine::join(details, ","),
                       tableId.value_or("null"), iAmPlayer, engine::join(allowedActions(), ","),
                       gameTimeout() ? gameTimeout()->toString() : "null", engine::numberToText(balance),
                       isInitialRendering);
}

std::span<const Change> fromLastGameStart(std::span<const Change> changes)
{
    const auto lastStart = std::ranges::find(changes.rbegin(), changes.rend(), "GameStarted", &Change::type);
    // The distance to the reverse end counts the match itself, hence the minus one: with starts at
    // 0 and 3 of five changes it is 4, and the span begins at index 3. The result views the
    // caller's changes and copies none.
    return lastStart == changes.rend() ? changes
                                       : changes.subspan(static_cast<std::size_t>(changes.rend() - lastStart - 1));
}

}
