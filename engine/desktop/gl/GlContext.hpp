#pragma once

#include "engine/desktop/Window.hpp"

namespace engine {

/// An OpenGL ES 3 context on a window. All that was made in it goes with it. Throws an Error if there is none.
class GlContext {
public:
    explicit GlContext(const Window& window);

    const Window& window() const { return _window; }
    void makeCurrent() const { SDL_GL_MakeCurrent(_window.handle(), _context.get()); }

private:
    const Window& _window;
    Owned<void, SDL_GL_DeleteContext> _context;
};

}
