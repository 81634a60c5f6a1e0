#pragma once

#include "engine/core/Signal.hpp"

#include <string_view>

namespace engine {

enum class Key { Other, Back, Enter, Backspace, Delete, Left, Right, Home, End };

struct KeyEvent {
    Key key = Key::Other;

    /// Set by a receiver to keep the key from its default action. That of Back is to leave the application.
    bool defaultPrevented = false;
};

/// Key presses and typed text.
struct Keyboard {
    Signal<KeyEvent&> keyDown;
    Signal<KeyEvent&> keyUp;
    Signal<std::string_view> textTyped;
};

}
