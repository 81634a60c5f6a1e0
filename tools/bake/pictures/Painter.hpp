#pragma once

#include "tools/bake/pictures/Catalogue.hpp"
#include "tools/bake/pictures/Icons.hpp"
#include "tools/bake/pictures/Image.hpp"
#include "tools/bake/support/Cache.hpp"

namespace bake {

/// Turns pictures into pixels, through the cache. Any thread may call it.
class Painter {
public:
    Painter(const Catalogue& catalogue, const Icons& icons, const Cache& cache);

    /// A picture in the cache: what tells it from any other, and its pixels, still compressed.
    struct Painting {
        std::string digest;
        Bytes texture;

        Image image() const { return Image::fromTexture(texture); }
    };

    Painting paint(const Picture& picture) const;

private:
    const Catalogue& _catalogue;
    const Icons& _icons;
    const Cache& _cache;
};

}
