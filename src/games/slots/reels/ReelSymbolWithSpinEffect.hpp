#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "games/slots/reels/ISlotsSymbol.hpp"

namespace reelhaven {

/// One cell of a spinning reel. Its win plays in the effects layer, so it stays put when the reel moves on.
class ReelSymbolWithSpinEffect final : public engine::Sprite, public ISlotsSymbol {
public:
    ReelSymbolWithSpinEffect(std::string symbolName, const IGameConfig& config, engine::Sprite& effectsContainer);

    /// Shows the picture of the name and the suffix. The empty name is a blank.
    void updateSymbol(std::string symbolName, std::string_view suffix = "");

    const std::string& symbolName() const override { return _symbolName; }
    void playIdleAnimation() override {}
    void playWinAnimation(const WinAnimation& win) override;

    engine::Point cellCentre() const { return {_config.reelSymbolWidth / 2, _config.reelSymbolHeight / 2}; }

    /// Always the cell, whatever the picture's shape.
    engine::Rectangle boundsUnder(const engine::Matrix& matrix) const override
    {
        return matrix.apply(engine::Rectangle{0, 0, _config.reelSymbolWidth, _config.reelSymbolHeight});
    }

private:
    void showWin(const std::string& fileName, engine::Point centre, double scale, double speed);

    const IGameConfig& _config;
    engine::Sprite& _effectsContainer;
    std::string _symbolName;
    engine::ImagePtr _picture = add<engine::Image>();
};

}
