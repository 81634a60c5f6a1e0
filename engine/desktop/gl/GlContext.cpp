/*
 * Creates the OpenGL context of a window and has buffer swaps wait for the screen's refresh.
 */
#include "engine/desktop/gl/GlContext.hpp"

namespace engine {

GlContext::GlContext(const Window& window)
    : _window(window)
    , _context(SDL_GL_CreateContext(window.handle()))
{
    if (!_context) {
        throw sdlError("OpenGL ES 3 is not available");
    }
    SDL_GL_SetSwapInterval(1);
}

}
