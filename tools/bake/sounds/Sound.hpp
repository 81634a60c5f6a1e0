#pragma once

#include "tools/bake/sounds/Orchestra.hpp"
#include "tools/bake/source/Element.hpp"

namespace bake {

/// Plays, mixes, trims and levels one `<sound>`.
Audio renderSound(const Element& sound, Orchestra& orchestra);

}
