/*
 * Opens the SDL window that OpenGL ES 3 draws in, either on a display or out of sight. The
 * constructor starts the video system through openDisplay() first, then states what the context
 * needs, and creates the window last, because SDL reads those settings at that moment. offscreen()
 * forces a driver by a hint and then goes through the same constructor.
 */
#include "engine/desktop/Window.hpp"

namespace engine {
namespace {

constexpr int STENCIL_BITS = 8;

bool isSet(const char* variable)
{
    // A variable that is set but empty counts as missing.
    const char* value = SDL_getenv(variable);
    return value && *value != '\0';
}

/// Left to itself SDL falls back to drawing nowhere, and the player would wait in vain.
SdlSubsystem openDisplay()
{
    // A driver that has been chosen already, by offscreen() or by the environment, is kept, and
    // then no display is looked for.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
            throw Error("There is no display to open a window on");
        }
        // SDL tries the drivers in the order of the list, so Wayland is the second choice where
        // both would work.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    return {SDL_INIT_VIDEO, "display"};
}

PictureSize screenSize()
{
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        throw sdlError("Cannot tell the screen's size");
    }
    return {mode.w, mode.h};
}

}

Window::Window(const std::string& title, std::optional<PictureSize> size)
    : _video(openDisplay())
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The renderer draws without a depth test, but its masks need the stencil buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, STENCIL_BITS);
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The click that gives the window focus also reaches the game as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    const PictureSize wanted = size ? *size : screenSize();
    const Uint32 flags = SDL_WINDOW_OPENGL | (size ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP);
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.width,
                                   wanted.height, flags));
    if (!_window) {
        throw sdlError("Cannot open a window");
    }
}

std::unique_ptr<Window> Window::offscreen(PictureSize size)
{
    // Without the override, a driver named in the environment would win over this hint.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return std::make_unique<Window>("", size);
}

PictureSize Window::size() const
{
    PictureSize size;
    SDL_GL_GetDrawableSize(handle(), &size.width, &size.height);
    return size;
}

}
