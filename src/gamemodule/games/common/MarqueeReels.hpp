#pragma once

#include "gamemodule/games/common/FramedReels.hpp"

namespace reelhaven {

/// The reels of the two wheel machines: dividers between the reels, and a frame with bulbs that chase around it.
class MarqueeReels : public FramedReels {
public:
    using FramedReels::FramedReels;

protected:
    void createFrameArt(engine::Sprite& group) override;
    void createReelsFront() override;

private:
    void addBulbs(engine::Sprite& layer, engine::Point from, engine::Point to);
    void chaseBulbs(engine::Seconds passed);

    /// Clockwise.
    std::vector<engine::NodePtr> _bulbs;
    double _chase = 0;
};

}
