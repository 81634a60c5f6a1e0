#pragma once

#include "tools/bake/source/Element.hpp"

namespace bake {

struct Note {
    /// Milliseconds.
    double start;
    double end;
    int key;
    int velocity;
};

/// What one `<part>` plays, in General MIDI's terms.
struct Score {
    int bank;
    int program;
    std::vector<Note> notes;
};

Score readScore(const Element& part);

}
