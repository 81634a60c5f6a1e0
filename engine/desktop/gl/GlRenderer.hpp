#pragma once

#include "engine/desktop/gl/GlPrograms.hpp"
#include "engine/runtime/Bitmap.hpp"

namespace engine {

class GlContext;
class Window;

/// Draws frames into a window, in a context of its own. Every texture of a frame is a GlTexture.
class GlRenderer {
public:
    explicit GlRenderer(const Window& window);

    const std::shared_ptr<GlContext>& context() const { return _context; }

    /// Letter-boxes the frame if the window has another size.
    void draw(const DrawList& frame);

    /// What has been drawn and not yet shown.
    Bitmap readPixels() const;

private:
    void drawBatch(const DrawBatch& batch, const DrawList& frame);

    std::shared_ptr<GlContext> _context;
    GlPrograms _programs;
};

}
