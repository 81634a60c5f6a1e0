/*
 * Declares reels that differ from MarqueeReels in their construction settings and their winlines
 * presenter.
 */
#pragma once

#include "gamemodule/games/common/MarqueeReels.hpp"

namespace reelhaven {

/// The reels of Lucky Dials.
class LDReels final : public MarqueeReels {
public:
    explicit LDReels(const IGameConfig& config);

private:
    std::shared_ptr<IWinlines> createWinlines() override;
};

}
