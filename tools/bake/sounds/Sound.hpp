#pragma once

#include "tools/bake/sounds/Audio.hpp"
#include "tools/bake/source/Element.hpp"
#include "tools/bake/support/Files.hpp"

namespace bake {

/// Plays, mixes, trims and levels one `<sound>`.
Audio renderSound(const Element& sound, const Path& soundFont);

}
