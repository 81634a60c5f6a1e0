#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "games/slots/winlines/IWinlines.hpp"

namespace reelhaven {

class ReelStrip;
class WinLine;

/// Presents a spin's wins: it dims the window, draws the lines one after another while their symbols play, and drops
/// the banner for a big win. Its origin is the middle of the window.
class WinlinesComponent : public engine::Sprite, public IWinlines {
public:
    /// Dropping reels have no strips. The two layers are the reel set's, and the presenter empties them at every stop.
    WinlinesComponent(std::vector<std::shared_ptr<ReelStrip>> strips, const IGameConfig& config,
                      engine::SpritePtr effectsContainer, engine::SpritePtr bigWinContainer);

    void showWinline(std::size_t lineIndex, std::size_t numSymbols, engine::Seconds delay,
                     const SymbolMatrix& symbols) override;
    void reelSpinStopped(engine::Seconds minSpinDuration, const WinningLines& lines, const SymbolMatrix& symbols,
                         bool showBigWin) override;
    void playScatterSymbolAnimations(const PlayerGizmoLookup&) override {}

protected:
    /// One of the five views of a strip.
    struct StripPlace {
        ReelStrip& strip;
        std::size_t index;
    };

    void onDispose() override;

    virtual void showWinlineSymbols(std::size_t lineIndex, std::size_t numSymbols, engine::Seconds delay,
                                    const SymbolMatrix& symbols);

    /// Counted from 1.
    virtual void onWinLineSound(std::size_t number);

    /// Reel by reel, each from the top.
    std::vector<StripPlace> visibleScatterSymbols() const;

    const IGameConfig& _reelsConfig;
    std::vector<std::string_view> _scatterSymbols{"rh",           "rh_fourway", "rh_quattro",
                                                  "rh_tripletto", "rh_twintop", "rh_ultimo"};

private:
    std::vector<engine::Point> anchorsOf(const WinLineData& line) const;
    void clearAllWinlines();
    void dimReels(std::size_t numLines);
    void undimReels(engine::Seconds delay);
    void showBigWinAnimation();

    std::vector<std::shared_ptr<ReelStrip>> _reelStripsCollection;
    engine::SpritePtr _winlineEffectsContainer;
    engine::SpritePtr _bigWinContainer;
    engine::ImagePtr _reelsOverlay;
    engine::SpritePtr _winlinesContainer;
    std::vector<std::shared_ptr<WinLine>> _winlines;
    engine::ChildLifetime _presentation{lifetime()};
};

}
