/*
 * Specialises the marquee reels in two places, the look and the win line presenter.
 */
#pragma once

#include "gamemodule/games/common/MarqueeReels.hpp"

namespace reelhaven {

/// The reels of Carnival Loops.
class CLReels final : public MarqueeReels {
public:
    explicit CLReels(const IGameConfig& config);

private:
    std::shared_ptr<IWinlines> createWinlines() override;
};

}
