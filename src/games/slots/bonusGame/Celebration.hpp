#pragma once

#include "engine/display/Sprite.hpp"

namespace reelhaven {

/// Fireworks and confetti all over the stage, burst after burst until it is disposed. It works in stage pixels.
class Celebration final : public engine::Sprite {
public:
    /// Kept free at the stage's edges.
    static constexpr double FIREWORK_BORDER = 64;
    static constexpr double CONFETTI_BORDER = 60;

    Celebration();

    void fadeOutFireworks(engine::Seconds time);

private:
    void addBursts(Sprite& layer, std::string_view file, double speed, engine::Seconds first, engine::Seconds interval,
                   const engine::Rectangle& area);

    engine::SpritePtr _fireworks = add<Sprite>();
};

}
