/*
 * Reads an XML description into named pictures that share one GPU texture. The constructor builds
 * a texture from each child element, checks its region against the picture and files it by name; a
 * region that lies outside throws, so no half-filled atlas is left.
 */
#include "engine/display/TextureAtlas.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/core/Xml.hpp"
#include "engine/runtime/Gpu.hpp"

namespace engine {
namespace {

/// A region of no size still has a place, which must be on the picture too.
bool liesInside(const Rectangle& region, const Rectangle& picture)
{
    // Edges may coincide: on a picture 64 wide, x 60 with width 4 fits, width 5 does not.
    return region.x >= picture.x && region.y >= picture.y && region.right() <= picture.right() &&
           region.bottom() <= picture.bottom();
}

}

TextureAtlas::TextureAtlas(const std::shared_ptr<GpuTexture>& picture, std::string_view description)
{
    const Rectangle whole = Texture::whole(picture)->region;
    for (const XmlElement& element : XmlElement::parse(description).children) {
        const auto number = [&](std::string_view name) -> double {
            return clampToInt(textToNumber(element.attribute(name)), 0);
        };
        // The frame is never smaller than the region: width 30 with frameWidth 20 gives 30.
        const Texture texture{
            .name = std::string(element.attribute("name")),
            .source = picture,
            .region = {number("x"), number("y"), number("width"), number("height")},
            .offset = {number("left"), number("top")},
            .width = std::max(number("frameWidth"), number("width")),
            .height = std::max(number("frameHeight"), number("height")),
            .opaque = element.attribute("opaque") == "true",
        };
        if (!liesInside(texture.region, whole)) {
            throw Error("The region " + texture.name + " lies outside its atlas");
        }
        // When a name occurs twice, emplace keeps the first region.
        _regions.emplace(texture.name, std::make_shared<Texture>(texture));
    }
}

TexturePtr TextureAtlas::texture(std::string_view name) const
{
    const auto found = _regions.find(name);
    return found == _regions.end() ? nullptr : found->second;
}

}
