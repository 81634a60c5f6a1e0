#pragma once

#include "tools/bake/pictures/Painter.hpp"
#include "tools/bake/source/Screens.hpp"

namespace bake {

struct Settings {
    Path art;
    Path cache;
    /// Names the baker's own code in the cache.
    std::string version;
    Path icons;
    Path systemFont;
    Path soundFont;
};

/// The sources and the means to render them: what a bake and a preview both start from.
struct Studio {
    explicit Studio(Settings chosen, const std::vector<Path>& sketches = {})
        : settings(std::move(chosen))
        , sources(readSources(settings.art, sketches))
    {
    }

    const Settings settings;
    const Sources sources;
    const std::vector<Screen> screens = readScreens(sources.screens);
    const Catalogue catalogue{sources, atlasesOf(screens)};
    const Icons icons{settings.icons};
    const Cache cache{settings.cache, settings.version};
    const Painter painter{catalogue, icons, cache};
};

}
