/*
 * Formats the player as one line of text, with a missing level as null and the avatar left out.
 */
#include "infrastructure/player/MutablePlayer.hpp"

#include <fmt/core.h>

namespace reelhaven {

std::string MutablePlayer::toString() const
{
    return fmt::format("MutablePlayer{{id={},name={},balance={},level={},guest={}}}", id(), name(),
                       engine::numberToText(balance()), level() ? level()->toString() : "null", guest());
}

}
