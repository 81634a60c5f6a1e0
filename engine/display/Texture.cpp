/*
 * Makes pictures that share one GPU texture without copying pixels: a whole texture, or a part cut
 * out of another picture.
 */
#include "engine/display/Texture.hpp"

#include "engine/runtime/Gpu.hpp"

namespace engine {

TexturePtr Texture::whole(std::shared_ptr<GpuTexture> source)
{
    // Read before the move below leaves the pointer empty.
    const double width = source->width();
    const double height = source->height();
    return std::make_shared<Texture>(
        Texture{.source = std::move(source), .region = {0, 0, width, height}, .width = width, .height = height});
}

TexturePtr Texture::subTexture(const Rectangle& part) const
{
    const Rectangle kept = content().intersected(part);
    const auto texture = std::make_shared<Texture>(*this);
    // With region.x 10, offset.x 2 and a part from x 5, the pixels start at 10 + 5 - 2 = 13.
    texture->region = {region.x + kept.x - offset.x, region.y + kept.y - offset.y, kept.width, kept.height};
    texture->offset = {kept.x - part.x, kept.y - part.y};
    texture->width = part.width;
    texture->height = part.height;
    return texture;
}

}
