/*
 * Writes a level as one line of text, in which the doubled braces of the format come out single.
 */
#include "infrastructure/player/PlayerLevel.hpp"

#include "engine/core/Numbers.hpp"

#include <fmt/core.h>

namespace reelhaven {

std::string PlayerLevel::toString() const
{
    return fmt::format("PlayerLevel{{currentLevel={},currentXp={},nextLevelXp={},gameType={}}}", currentLevel,
                       engine::numberToText(currentXp), engine::numberToText(nextLevelXp), gameType);
}

}
