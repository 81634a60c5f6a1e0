#pragma once

#include "engine/display/Sprite.hpp"

#include <span>

namespace reelhaven {

/// Fireworks and confetti all over the stage, burst after burst until it is disposed. It works in stage pixels.
class Celebration final : public engine::Sprite {
public:
    /// Kept free at the stage's edges.
    static constexpr double FIREWORK_BORDER = 64;
    static constexpr double CONFETTI_BORDER = 60;

    struct Firework {
        std::string_view file;
        double speed;
    };

    /// The fireworks go off for the first time one after another, in this order.
    explicit Celebration(std::span<const Firework> fireworks);

    void addConfetti();
    void fadeOutFireworks(engine::Seconds time);
    void stopBursts() { _bursts.end(); }

private:
    void addBursts(Sprite& layer, std::string_view file, double speed, engine::Seconds first, engine::Seconds interval,
                   const engine::Rectangle& area);

    engine::SpritePtr _fireworks = add<Sprite>();
    engine::ChildLifetime _bursts{lifetime()};
};

}
