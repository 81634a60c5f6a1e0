#pragma once

#include "games/trellion/spriter/Animation.hpp"

namespace reelhaven {

/// A golden statue on its plinth, under a spiked block. Its origin is at the statue.
class SpikesAndStatue final : public engine::Sprite {
public:
    SpikesAndStatue();

    /// Ends the shimmering for good.
    void glow();

    /// The block comes down. The function is called as it crushes the statue.
    void stomp(std::function<void()> onImpact);

private:
    void createTopPart();
    void awaitGlimmer();

    AnimationPtr _statue;
    engine::SpritePtr _topPart;
    engine::ChildLifetime _shimmer{lifetime()};
};

}
