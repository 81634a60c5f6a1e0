#pragma once

#include "engine/display/Sprite.hpp"

namespace reelhaven {

/// A cage that swings on its chain. It is two layers, so that gizmos can travel between its back and its bars.
class Cage {
public:
    /// From the anchor down to the middle of the cage.
    static constexpr double DROP = 384;

    explicit Cage(engine::Point anchor);
    Cage(const Cage&) = delete;
    Cage& operator=(const Cage&) = delete;

    const engine::SpritePtr& backLayer() const { return _backLayer; }

    /// The layer itself stands still; only the bars in it swing.
    const engine::SpritePtr& frontLayer() const { return _frontLayer; }
    engine::Sprite& gizmoHolder() const { return *_gizmoHolder; }

    /// The seat's own place in the cage as it hangs now, in the coordinates that the anchor was given in.
    engine::Point placeOf(std::size_t seat) const;

    void glow();

    /// The chain stays.
    void shrinkCage();

private:
    void swing();
    void repositionBars();

    engine::SpritePtr _backLayer = engine::make<engine::Sprite>();
    engine::SpritePtr _frontLayer = engine::make<engine::Sprite>();
    engine::NodePtr _back;
    engine::SpritePtr _gizmoHolder;
    engine::NodePtr _bars;
};

}
