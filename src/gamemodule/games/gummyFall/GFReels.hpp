#pragma once

#include "engine/display/Sprite.hpp"
#include "gamemodule/commands/BonusGameCommands.hpp"
#include "games/slots/reels/ISlotsReels.hpp"

namespace reelhaven {

class ReelSymbolWithDropEffect;

/// The reels of Gummy Fall, which do not turn: at a stop the fifteen candies fall out, and the result falls in.
class GFReels final : public engine::Sprite, public ISlotsReels {
public:
    /// Symbol codes by reel and then by row from the top. None where the table has no strip.
    using Results = PerReel<std::array<std::optional<std::int32_t>, ROW_COUNT>>;

    /// In reading order.
    using Grid = std::vector<std::shared_ptr<ReelSymbolWithDropEffect>>;

    explicit GFReels(IGameConfig& config);

    void onTableProperties(const ITableProperties& properties) override;
    void followTableProperties(const ITableProperties& properties) override;
    void recreateReelSymbols() override {}
    void bonusSymbolsCollected(const std::vector<BonusSymbolData>& symbols) override { _capsules = symbols; }
    void setScatterSymbolType(std::string_view) override {}
    void setPlayerGizmo(PlayerGizmoLookup) override {}
    void startSpin() override;
    void stopReelsSpin(std::function<void()> onAllStopped) override;
    void spinResultReceived(const StopPositions& positions) override { _result = positions; }
    void winlinesResultReceived(const WinningLines& lines, bool bigWin) override;
    void addFrameDecoration(std::string_view animationName) override;
    void poorNetworkConnection(bool visible) override;
    void removeFrameDecoration() override;
    bool isSpinInProgress() const override { return _spinInProgress; }
    void onHide() override;
    void onShow() override;

    /// Without positions it takes the neutral ones.
    Results makeResultsArray(const std::optional<StopPositions>& positions) const;

    /// Plays the capsules on the grid that the player's own spin has collected.
    void animateBonusSybols();

    const Grid& grid() const { return _grid; }

private:
    engine::SpritePtr addWindowLayer(Sprite& parent) const;
    void addTapArea();
    void armEndOfSpin();
    void buildGrid(const std::optional<StopPositions>& positions);
    void dropResultIn();
    void handOverToWinlines();
    double restingScale() const;

    IGameConfig& _config;
    engine::Seconds _minSpinTime{};
    Grid _grid;
    std::optional<StopPositions> _result;
    WinningLines _winningLines;
    bool _bigWin = false;
    std::vector<BonusSymbolData> _capsules;
    bool _spinInProgress = false;

    engine::SpritePtr _symbolLayer;
    engine::SpritePtr _frameLayer;
    engine::SpritePtr _symbolEffects;
    engine::SpritePtr _winEffects;
    std::shared_ptr<IWinlines> _winlines;
    engine::NodePtr _poorConnectionNotice;
    engine::NodePtr _frameDecoration;

    engine::ChildLifetime _dropSchedule{lifetime()};
    engine::Handle _endOfSpin;

    /// Of the last stop, from which its end is counted.
    engine::Seconds _stopStarted{};
    std::function<void()> _onAllStopped;
};

}
