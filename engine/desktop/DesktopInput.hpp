#pragma once

union SDL_Event;

namespace engine {

class LifeCycle;
class Stage;
class Window;

/// Hands the mouse to the stage as a touch, and keys and typed text to its keyboard. Escape is the Back key.
void deliverInput(const SDL_Event& event, const Window& window, Stage& stage, LifeCycle& lifeCycle);

}
