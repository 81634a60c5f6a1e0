/*
 * Turns SDL events into what the stage and its keyboard understand. Mouse positions are mapped
 * from the window to stage coordinates before they become touches, and key codes are reduced to
 * the few keys that the engine tells apart. A Back key that no listener claims ends the
 * application.
 */
#include "engine/desktop/DesktopInput.hpp"

#include "engine/desktop/Viewport.hpp"
#include "engine/desktop/Window.hpp"
#include "engine/display/Stage.hpp"
#include "engine/runtime/Keyboard.hpp"
#include "engine/runtime/LifeCycle.hpp"

namespace engine {
namespace {

Key keyOf(SDL_Keycode code)
{
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    default:
        return Key::Other;
    }
}

void deliverKeyDown(const SDL_KeyboardEvent& event, const Keyboard& keyboard, LifeCycle& lifeCycle)
{
    KeyEvent key{keyOf(event.keysym.sym)};
    // Ctrl+V reaches listeners as typed text and not as a key, so they need no code of their own
    // for pasting.
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) {
        const Owned<char, SDL_free> clipboard(SDL_GetClipboardText());
        keyboard.textTyped.emit(clipboard ? clipboard.get() : "");
    } else if (event.repeat == 0 || (key.key != Key::Back && key.key != Key::Enter)) {
        // A held Backspace or arrow key repeats, while Back and Enter are delivered once for each
        // press, so holding them does not trigger their action again.
        keyboard.keyDown.emit(key);
        // Read after the emit, so that a listener can keep the application open.
        if (key.key == Key::Back && !key.defaultPrevented) {
            lifeCycle.exit();
        }
    }
}

}

void deliverInput(const SDL_Event& event, const Window& window, Stage& stage, LifeCycle& lifeCycle)
{
    const auto onStage = [&](const auto& mouse) {
        const Viewport viewport({stage.width(), stage.height()}, window.size());
        return Point{viewport.stageX(mouse.x), viewport.stageY(mouse.y)};
    };

    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        // What lies beside the stage is hidden by the black bars, and must not be touched through them.
        const Point point = onStage(event.button);
        if (point.x >= 0 && point.x < stage.width() && point.y >= 0 && point.y < stage.height()) {
            stage.beginTouch(point);
        }
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        // Unlike a press, a release or a move counts outside the stage too, so a drag that leaves
        // it can still be followed and ended. The point may then be negative.
        stage.endTouch(onStage(event.button));
    } else if (event.type == SDL_MOUSEMOTION) {
        stage.moveTouch(onStage(event.motion));
    } else if (event.type == SDL_KEYDOWN) {
        deliverKeyDown(event.key, stage.keyboard(), lifeCycle);
    } else if (event.type == SDL_KEYUP) {
        KeyEvent key{keyOf(event.key.keysym.sym)};
        stage.keyboard().keyUp.emit(key);
    } else if (event.type == SDL_TEXTINPUT) {
        stage.keyboard().textTyped.emit(event.text.text);
    }
}

}
