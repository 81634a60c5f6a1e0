#pragma once

#include "games/slots/reels/ISlotsReels.hpp"
#include "games/slots/reels/ReelStrip.hpp"

namespace reelhaven {

/// Five reels that start and stop one after the other, with the origin in the middle of their window. A machine adds
/// the backdrop, the frame and the presenter of the winning lines.
class ReelsWithSpinEffect : public engine::Sprite, public ISlotsReels {
public:
    explicit ReelsWithSpinEffect(const IGameConfig& config);

    void onTableProperties(const ITableProperties& properties) override;
    /// Spinning reels take nothing from the properties but their strips, which the spin controller hands on.
    void followTableProperties(const ITableProperties&) override {}
    void recreateReelSymbols() override;
    void bonusSymbolsCollected(const std::vector<BonusSymbolData>&) override {}
    void setScatterSymbolType(std::string_view type) override;
    void setPlayerGizmo(PlayerGizmoLookup lookup) override { _getPlayerGizmo = std::move(lookup); }
    void startSpin() override;
    void stopReelsSpin(std::function<void()> onAllStopped) override;
    void spinResultReceived(const StopPositions& positions) override { _spinResult = positions; }
    void winlinesResultReceived(const WinningLines& lines, bool bigWin) override;
    void addFrameDecoration(std::string_view animationName) override;
    void poorNetworkConnection(bool visible) override;
    void removeFrameDecoration() override;
    bool isSpinInProgress() const override { return _spinInProgress; }
    void onHide() override;
    void onShow() override;

    /// Empty until the table's properties have come.
    const ReelStrips& strips() const { return _strips; }

protected:
    /// Adds the layers on top of what is there, and the strips.
    void createReelStrips();

    /// Adds the presenter to its layer and returns it.
    virtual std::shared_ptr<IWinlines> createWinlines() = 0;
    void createReelsSpinOverlayButton();
    virtual void onReelsPress() = 0;
    virtual void onReelStop(const ReelSpinEvent& event);

    const IGameConfig& _config;

    /// From the bottom up. The last two have their origin in the window's top left corner.
    const engine::SpritePtr _reelsContainer = engine::make<Sprite>();
    const engine::SpritePtr _reelsFrameContainer = engine::make<Sprite>();
    const engine::SpritePtr _winlinesContainer = engine::make<Sprite>();
    const engine::SpritePtr _winlineEffectsContainer = engine::make<Sprite>();
    const engine::SpritePtr _bigWinContainer = engine::make<Sprite>();
    std::shared_ptr<IWinlines> _winlines;

private:
    SymbolMatrix visibleSymbols() const;

    engine::Point _home;
    ReelStrips _strips;
    engine::NodePtr _frameDecoration;
    PlayerGizmoLookup _getPlayerGizmo;

    bool _spinInProgress = false;
    std::optional<StopPositions> _spinResult;
    WinningLines _winningLines;
    bool _bigWin = false;
    std::function<void()> _onAllStopped;
    engine::ChildLifetime _pendingStops{lifetime()};
};

}
