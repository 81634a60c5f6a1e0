/*
 * Turns a row of strips one after the other and stops them on given positions. startSpin sets them
 * going, stopReelsSpin schedules a stop for each, and the last strip's stop event ends the spin,
 * runs the caller's callback and passes the lines and the visible symbols to the presenter.
 * Positions count only if they come before the stop is asked for, while the lines may still come
 * until that last event. createReelStrips has to run first, as the other steps work on its strips.
 */
#include "games/slots/reels/ReelsWithSpinEffect.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/display/Button.hpp"
#include "engine/tween/Tween.hpp"
#include "games/slots/reels/ReelsFrameDecoration.hpp"
#include "games/slots/reels/ScreenTransition.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/resources/GameArea.hpp"

namespace reelhaven {

namespace {

constexpr engine::Logger LOG("ReelsWithSpinEffect");

/// The presenter takes its pace from this: spinning reels always get the brisk one.
constexpr engine::Seconds REPORTED_SPIN_TIME{0.8};
constexpr double HIDDEN_ALPHA = 0.4;

}

ReelsWithSpinEffect::ReelsWithSpinEffect(const IGameConfig& config)
    : _config(config)
    , _home{GameArea::stageWidth() / 2 + config.reelsOffsetFromLeft(), GameArea::stageHeight() / 2}
{
    setName("reels");
    setPosition(_home);
    setScale(GameArea::scaleX() * config.reelsScaleFactor());
}

void ReelsWithSpinEffect::onTableProperties(const ITableProperties&)
{
    setScatterSymbolType("");
}

void ReelsWithSpinEffect::recreateReelSymbols()
{
    for (const auto& strip : _strips) {
        strip->updateReelSymbolTape(_config.symbolTape(strip->reelIndex()));
    }
}

void ReelsWithSpinEffect::setScatterSymbolType(std::string_view type)
{
    for (const auto& strip : _strips) {
        strip->setWheelType(type);
        strip->refreshReelsSymbols();
    }
}

void ReelsWithSpinEffect::createReelStrips()
{
    for (const auto& layer :
         {_reelsContainer, _reelsFrameContainer, _winlinesContainer, _winlineEffectsContainer, _bigWinContainer}) {
        addChild(layer);
    }
    // The origin is the middle of the window, so its corner lies half a window up and left: at
    // (-400, -200) for a window of 800 by 400.
    const engine::Point windowCorner{-_config.reelsFrameWidth / 2, -_config.reelsFrameHeight / 2};
    _winlineEffectsContainer->setPosition(windowCorner);
    _bigWinContainer->setPosition(windowCorner);

    for (std::size_t reel = 0; reel < _config.numberOfReels; ++reel) {
        const auto strip =
            _reelsContainer->add<ReelStrip>(_config.symbolTape(reel), _config, *_winlineEffectsContainer);
        strip->setPosition(static_cast<double>(reel) * _config.columnStep() + _config.leftReelsMargin,
                           _config.topReelsMargin);
        strip->setReelIndex(reel);
        strip->addEventListener(REEL_STOPPED, this, &ReelsWithSpinEffect::onReelStop);
        _strips.push_back(strip);
    }
    // This has to follow the loop, because the container gets its width and height from the
    // strips.
    _reelsContainer->setPosition(-_reelsContainer->width() / 2, -_reelsContainer->height() / 2);
}

// Lays a button with zero alpha over the whole reel area to take presses. Its size is read from
// the container, so the strips must be there already.
void ReelsWithSpinEffect::createReelsSpinOverlayButton()
{
    const auto button = add<engine::Button>(AssetsManager::getTexture("ReelsOverlay"));
    button->setName("reelsButton");
    button->setAlpha(0);
    button->alignPivot();
    button->setSize(_reelsContainer->width(), _reelsContainer->height());
    button->addEventListener(engine::TRIGGERED, this, &ReelsWithSpinEffect::onReelsPress);
}

void ReelsWithSpinEffect::startSpin()
{
    // A stop that was asked of resting reels must not end the spin that follows it.
    _pendingStops.cancelAll();
    _onAllStopped = nullptr;

    _spinInProgress = true;
    for (const auto& strip : _strips) {
        after(lifetime(), _config.startSpinDelays.at(strip->reelIndex()), [strip] { strip->startSpinAnimation(); });
    }
}

void ReelsWithSpinEffect::stopReelsSpin(std::function<void()> onAllStopped)
{
    if (_strips.empty()) {
        return;
    }
    if (!_spinResult) {
        LOG.warn("Spin result undefined. Stopping reels on default position");
    }
    _onAllStopped = std::move(onAllStopped);

    // Each delayed stop carries its own position, so a result that arrives while the strips are
    // stopping no longer changes where they land.
    const StopPositions positions = _spinResult.value_or(_config.reelsNeutralStopPosition);
    for (const auto& strip : _strips) {
        after(_pendingStops, _config.stopSpinDelays.at(strip->reelIndex()),
              [strip, position = positions.at(strip->reelIndex())] { strip->stopSpinAnimation(position); });
    }
}

void ReelsWithSpinEffect::winlinesResultReceived(const WinningLines& lines, bool bigWin)
{
    _winningLines = lines;
    _bigWin = bigWin;
}

void ReelsWithSpinEffect::onReelStop(const ReelSpinEvent& event)
{
    // Only the last reel counts, so the configured delays must let it stop last. Without a
    // callback no stop was asked for in this spin, and the event is ignored.
    if (event.reelIndex != REEL_COUNT - 1 || !_onAllStopped) {
        return;
    }
    // All that belongs to this spin is read and cleared before the callback runs, since the
    // callback may lead straight to another spin, whose state would otherwise be wiped.
    _spinInProgress = false;
    _spinResult.reset();
    const SymbolMatrix symbols = visibleSymbols();
    const WinningLines lines = std::exchange(_winningLines, std::nullopt);
    const bool bigWin = std::exchange(_bigWin, false);

    // The member is emptied before the call, so a new callback stored during it survives. The call
    // may also dispose of these reels, hence the check after it.
    std::exchange(_onAllStopped, nullptr)();
    if (_winlines && !disposed()) {
        _winlines->reelSpinStopped(REPORTED_SPIN_TIME, lines, symbols, bigWin);
        _winlines->playScatterSymbolAnimations(_getPlayerGizmo);
    }
}

SymbolMatrix ReelsWithSpinEffect::visibleSymbols() const
{
    // Indexed by reel and then by row, with row 0 at the strip's TOP_ROW. The pointers do not own
    // the symbols.
    SymbolMatrix symbols{};
    for (std::size_t reel = 0; reel < REEL_COUNT; ++reel) {
        for (std::size_t row = 0; row < ROW_COUNT; ++row) {
            symbols[reel][row] = _strips.at(reel)->symbolsOnStage()[ReelStrip::TOP_ROW + row].get();
        }
    }
    return symbols;
}

void ReelsWithSpinEffect::addFrameDecoration(std::string_view animationName)
{
    _frameDecoration = _reelsFrameContainer->add<ReelsFrameDecoration>(_config.reelsFrameWidth,
                                                                       _config.reelsFrameHeight, animationName);
}

void ReelsWithSpinEffect::removeFrameDecoration()
{
    if (const auto decoration = std::exchange(_frameDecoration, nullptr)) {
        decoration->dispose();
    }
}

void ReelsWithSpinEffect::poorNetworkConnection(bool visible)
{
    LOG.debug(visible ? "The connection is poor" : "The connection is good");
}

void ReelsWithSpinEffect::onHide()
{
    // The slide ends one stage width left of home: at -500 for a home of 500 on a stage 1000 wide.
    // The reels turn invisible only at its end, so onShow makes them visible before it slides them
    // back.
    engine::Tween(*this, SCREEN_TRANSITION_TIME)
        .to(X, _home.x - GameArea::stageWidth())
        .to(ALPHA, HIDDEN_ALPHA)
        .ease(screenTransition())
        .onComplete([this] { setVisible(false); })
        .start(lifetime());
}

void ReelsWithSpinEffect::onShow()
{
    setVisible(true);
    engine::Tween(*this, SCREEN_TRANSITION_TIME).to(X, _home.x).to(ALPHA, 1).ease(screenTransition()).start(lifetime());
}

}
