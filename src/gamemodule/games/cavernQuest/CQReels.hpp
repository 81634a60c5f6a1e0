#pragma once

#include "gamemodule/games/common/FramedReels.hpp"

namespace reelhaven {

/// The reels of Cavern Quest, in a frame of carved stone.
class CQReels final : public FramedReels {
public:
    explicit CQReels(const IGameConfig& config);

private:
    void createReelsFront() override;
    void createFrameArt(engine::Sprite& group) override;
    std::shared_ptr<IWinlines> createWinlines() override;
};

}
