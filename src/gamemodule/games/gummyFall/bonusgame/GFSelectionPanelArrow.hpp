#pragma once

#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "games/trellion/spriter/Animation.hpp"

namespace reelhaven {

/// The bouncing arrow that invites the player to pick a slot.
class GFSelectionPanelArrow final : public engine::Sprite {
public:
    GFSelectionPanelArrow()
    {
        setName("slotArrow");
        setTouchable(false);
        _animation->setLooping(true);
        play();
    }

    void play() { _animation->playByName("arrow"); }
    void stop() { _animation->stop(); }

    /// Of the slot that it points at.
    std::size_t index = 0;

private:
    AnimationPtr _animation = add<Animation>(RHGameAssets::GF_GUMMY_ARROW);
};

}
