#pragma once

#include "engine/display/Geometry.hpp"

#include <memory>
#include <string>

namespace engine {

class GpuTexture;
struct Texture;

using TexturePtr = std::shared_ptr<const Texture>;

/// A picture: a whole GPU texture or a region of one. Clear borders may have been trimmed off, in which case the frame
/// is larger than the region.
struct Texture {
    std::string name;
    std::shared_ptr<GpuTexture> source;

    /// The pixels, in the source.
    Rectangle region;

    /// Where the region lies in the frame, and the frame's size, which is the picture's.
    Point offset;
    double width = 0;
    double height = 0;

    /// Every pixel of the region has full alpha.
    bool opaque = false;

    static TexturePtr whole(std::shared_ptr<GpuTexture> source);

    /// The part of the frame that has pixels.
    Rectangle content() const { return {offset.x, offset.y, region.width, region.height}; }

    /// A part of this picture as a picture of its own.
    TexturePtr subTexture(const Rectangle& part) const;
};

}
