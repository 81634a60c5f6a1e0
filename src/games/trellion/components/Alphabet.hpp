#pragma once

#include "engine/display/Sprite.hpp"

namespace reelhaven {

class IComponentFactory;

/// A row of buttons for the letters A to Z and for all of them. Its height follows from its width.
class Alphabet : public engine::Sprite {
public:
    /// Carries the letter, or the empty text for "ALL".
    static constexpr engine::EventType<std::string> LETTER_SELECTED{"LETTER_SELECTED", engine::Bubbles::Yes};

    Alphabet(double width, double height, IComponentFactory& factory);

protected:
    void onLetterPress(const std::string& letter) { dispatchEvent(LETTER_SELECTED, letter); }
};

}
