#pragma once

#include "tools/bake/source/Element.hpp"

namespace bake {

/// What the client has loaded while one screen shows.
struct Screen {
    std::string name;
    Texts atlases;
    Texts animations;
};

std::vector<Screen> readScreens(const std::vector<Element>& elements);

/// The atlases of all the screens, each once.
Texts atlasesOf(const std::vector<Screen>& screens);

}
