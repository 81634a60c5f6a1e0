/*
 * Writes a picture's SVG and asks the cache for the texture under a key made from that text,
 * handing over the rendering as a callback.
 */
#include "tools/bake/pictures/Painter.hpp"

#include "tools/bake/pictures/SvgWriter.hpp"
#include "tools/bake/support/Error.hpp"

namespace bake {

Painter::Painter(const Catalogue& catalogue, const Icons& icons, const Cache& cache)
    : _catalogue(catalogue)
    , _icons(icons)
    , _cache(cache)
{
}

Painter::Painting Painter::paint(const Picture& picture) const
{
    return within(picture.element->place(), [&] {
        const std::string svg = writeSvg(picture, _catalogue, _icons);
        const bool mayBeBlank = picture.element->flag("blank");
        // The suffix keeps a blank result that was allowed from being served to a picture with
        // equal SVG that must show something.
        const std::string recipe = digest(svg) + (mayBeBlank ? " blank" : "");
        const auto render = [&] {
            const Image image = Image::fromSvg(svg, picture.width, picture.height);
            if (!mayBeBlank && image.paintedBox().width == 0) {
                throw Error("the picture is empty");
            }
            return image.toTexture();
        };
        return Painting{recipe, _cache.obtain(recipe, render)};
    });
}

}
