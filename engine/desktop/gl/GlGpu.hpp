#pragma once

#include "engine/desktop/PackageFolder.hpp"
#include "engine/desktop/Worker.hpp"
#include "engine/desktop/gl/GlRenderer.hpp"
#include "engine/runtime/Gpu.hpp"

namespace engine {

class GlTexture;

/// The GPU behind a window. Textures are unpacked on another thread and sent a slice each frame, after which only the
/// GPU holds their pixels. Throws an Error if there is no context to be had.
class GlGpu final : public Gpu {
public:
    GlGpu(const Window& window, PackageFolder folder);

    Promise<std::shared_ptr<GpuTexture>> loadTexture(Lifetime& owner, const std::string& path) override;
    std::shared_ptr<GpuTexture> createTexture(BitmapPtr bitmap) override;

    /// Draws and shows the frame, unless the window shows it already.
    void draw(const DrawList& frame) override;

    /// Has the next frames drawn whatever they hold, for when the window has lost its contents. It takes two, since
    /// a driver may learn of a new size only when a frame is shown.
    void invalidate() { _forcedFrames = 2; }

    /// Throws the context away and carries on in a new one.
    void loseContext();

private:
    struct Upload {
        std::shared_ptr<GlTexture> texture;
        BitmapPtr pixels;
        std::function<void()> finish;
    };

    void continueUploads();

    const Window& _window;
    PackageFolder _folder;
    std::optional<GlRenderer> _renderer;
    std::deque<Upload> _uploads;
    DrawList _shown;
    int _forcedFrames = 1;
    Worker _worker;
    Lifetime _lifetime;
};

}
