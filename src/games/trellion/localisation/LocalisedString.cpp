/*
 * Looks the key up in the shared Language without arguments, and changes the case only after the
 * lookup.
 */
#include "games/trellion/localisation/LocalisedString.hpp"

#include "games/trellion/localisation/Language.hpp"

namespace reelhaven {

std::string LocalisedString::toString() const
{
    const std::string phrase = Language::getInstance().getPhrase(_key);
    return _makeUppercase ? engine::toUpperCase(phrase) : phrase;
}

}
