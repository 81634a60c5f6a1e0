#pragma once

#include "engine/core/Promise.hpp"
#include "engine/core/Signal.hpp"
#include "engine/runtime/Bitmap.hpp"
#include "engine/runtime/DrawList.hpp"

namespace engine {

/// A picture on the GPU, sampled smoothly and clamped at its edges. It is freed with its last reference, and comes back
/// by itself after a loss of the context.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
};

/// The surface that the stage is drawn on.
class Gpu {
public:
    /// The id of the surface error that says that no context is to be had.
    static constexpr int CONTEXT_NOT_AVAILABLE = 3702;

    virtual ~Gpu() = default;

    /// Reads a packaged .atf or .png file off the frame's path, never inside the call. Fails with an Error that names
    /// the path.
    virtual Promise<std::shared_ptr<GpuTexture>> loadTexture(Lifetime& owner, const std::string& path) = 0;
    virtual std::shared_ptr<GpuTexture> createTexture(BitmapPtr bitmap) = 0;

    virtual void draw(const DrawList& frame) = 0;

    /// The context was lost, and there is a new one with all the textures.
    Signal<> contextRestored;
    Signal<int> surfaceError;
};

}
