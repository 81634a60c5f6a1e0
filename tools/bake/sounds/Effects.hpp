#pragma once

#include "tools/bake/sounds/Audio.hpp"
#include "tools/bake/source/Element.hpp"

namespace bake {

/// A `<tone>`: a sine whose pitch and volume follow tracks. It makes thuds, pops, drips and bubbles.
Audio synthesiseTone(const Element& tone);

/// A `<noise>`: a band of noise whose centre and volume follow tracks. It makes air, water, fire and stone.
Audio synthesiseNoise(const Element& noise);

/// The reverberation of a room alone, which dies away in `decay` milliseconds.
Audio reverberation(const Audio& dry, double decay);

}
