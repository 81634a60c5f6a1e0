#pragma once

#include "engine/desktop/PictureSize.hpp"
#include "engine/desktop/Sdl.hpp"

#include <optional>

namespace engine {

/// A window that OpenGL ES 3 can draw in. Throws an Error if there is none to be had.
class Window {
public:
    /// Without a size it fills the screen.
    Window(const std::string& title, std::optional<PictureSize> size);

    /// A window that nobody sees, and that needs no display.
    static std::unique_ptr<Window> offscreen(PictureSize size);

    SDL_Window* handle() const { return _window.get(); }

    /// In pixels, which are also the units of the mouse.
    PictureSize size() const;

private:
    SdlSubsystem _video;
    Owned<SDL_Window, SDL_DestroyWindow> _window;
};

}
