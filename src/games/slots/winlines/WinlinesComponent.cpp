/*
 * Plays what a settled spin has won. reelSpinStopped clears the previous presentation, gives each
 * line its delay, starts its ribbon and symbols through showWinline, dims the reels and, if asked,
 * drops the banner. The ribbons are built once and shown again in later spins, whereas the
 * contents of the reel set's two layers are disposed of. The tweens started here hang on
 * _presentation, so cancelling it stops them together; the line sounds hang on the node's own
 * lifetime.
 */
#include "games/slots/winlines/WinlinesComponent.hpp"

#include "engine/core/Loop.hpp"
#include "engine/tween/Tween.hpp"
#include "games/slots/reels/ReelStrip.hpp"
#include "games/slots/reels/ReelsFrameDecoration.hpp"
#include "games/slots/winlines/WinLine.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "games/trellion/sound/SoundManager.hpp"

#include <algorithm>

namespace reelhaven {

using namespace std::chrono_literals;
using engine::Seconds;
using engine::Tween;

namespace {

constexpr double OVERLAY_BLEED = 2;
constexpr double OVERLAY_FIRST_ALPHA = 0.7;
constexpr double OVERLAY_ALPHA = 0.4;
constexpr Seconds SYMBOL_STEP{0.1};
constexpr double LINE_SOUND_VOLUME = 0.17;

engine::Ease dropEase()
{
    return engine::ease::bezierChain(
        {{0, 0.57999, 0.836}, {0.836, 1.092, 1.024}, {1.024, 0.956, 0.956}, {0.956, 0.956, 1}});
}

}

WinlinesComponent::WinlinesComponent(ReelStrips strips, const IGameConfig& config, engine::SpritePtr effectsContainer,
                                     engine::SpritePtr bigWinContainer)
    : _reelsConfig(config)
    , _reelStripsCollection(std::move(strips))
    , _winlineEffectsContainer(std::move(effectsContainer))
    , _bigWinContainer(std::move(bigWinContainer))
    , _reelsOverlay(add<engine::Image>(AssetsManager::getTexture("ReelsOverlay")))
    , _winlinesContainer(add<Sprite>())
{
    setTouchable(false);
    // The size is set before the loop below because anchorsOf reads the overlay's width. As the
    // image is centred, the bleed of 2 adds 1 on each side.
    _reelsOverlay->readjustSize(config.reelsFrameWidth + OVERLAY_BLEED, config.reelsFrameHeight + OVERLAY_BLEED);
    _reelsOverlay->alignPivot();
    _reelsOverlay->setAlpha(OVERLAY_FIRST_ALPHA);
    _reelsOverlay->setVisible(false);

    for (const WinLineData& line : config.winlines) {
        _winlines.push_back(engine::make<WinLine>(anchorsOf(line), line.startsOnLeft, line.texture, line.thickness));
        _winlines.back()->setName("winline" + std::to_string(line.index));
    }
}

std::vector<engine::Point> WinlinesComponent::anchorsOf(const WinLineData& line) const
{
    const auto rowY = [&](std::size_t reel) {
        // With a row step of 100, rows 0, 1 and 2 lie at -100, 0 and 100. The cast comes before
        // the subtraction, so row 0 gives -1 even from an unsigned type.
        return _reelsConfig.rowStep() * (static_cast<double>(line.layout[reel]) - 1);
    };
    const double left = -_reelsOverlay->width() / 2;
    const double firstCentre = left + _reelsConfig.reelSymbolWidth / 2 + _reelsConfig.symbolHorizontalGap;

    // The ends are repeated because a B-spline stops short of its outer knots.
    std::vector<engine::Point> anchors(2, {left - _reelsConfig.winlineOffset, rowY(0)});
    for (std::size_t reel = 0; reel < REEL_COUNT; ++reel) {
        anchors.push_back({firstCentre + _reelsConfig.columnStep() * static_cast<double>(reel), rowY(reel)});
    }
    // WinLine makes no segment of the last four knots, so this end needs one copy more than the
    // first; with three the curve just reaches it.
    anchors.insert(anchors.end(), 3, {-left + _reelsConfig.winlineOffset, rowY(REEL_COUNT - 1)});
    return anchors;
}

void WinlinesComponent::reelSpinStopped(Seconds minSpinDuration, const WinningLines& lines, const SymbolMatrix& symbols,
                                        bool showBigWin)
{
    // Clearing comes before the test, so a spin without lines also removes the last win. An empty
    // list passes the test and still dims the reels for a moment.
    clearAllWinlines();
    if (!lines) {
        return;
    }
    const Seconds spread =
        minSpinDuration > 1s ? _reelsConfig.winlineAnimationTimePhaseOne : _reelsConfig.winlineAnimationTimePhaseTwo;
    for (std::size_t k = 0; k < lines->size(); ++k) {
        const WinningLineData& line = (*lines)[k];
        const auto place = static_cast<double>(k);
        // A spread of 2 s over four lines starts them at 0, 0.5, 1 and 1.5 s. The sounds keep
        // their own pace: 0.2, 0.5, 0.8 and 1.1 s.
        showWinline(line.lineNumber, line.numSymbols, spread * place / static_cast<double>(lines->size()), symbols);
        after(lifetime(), 0.2s + 0.3s * place, [this, k] { onWinLineSound(k + 1); });
    }
    dimReels(lines->size());
    if (showBigWin) {
        showBigWinAnimation();
    }
}

void WinlinesComponent::showWinline(std::size_t lineIndex, std::size_t numSymbols, Seconds delay,
                                    const SymbolMatrix& symbols)
{
    if (lineIndex >= _winlines.size()) {
        return;
    }
    const auto& ribbon = _winlines[lineIndex];
    // An earlier show leaves the ribbon drawn but faded out, so both values are reset. It is fully
    // drawn 0.5 s after the delay, starts to fade at 0.7 s and is gone at 0.9 s.
    ribbon->setAlpha(1);
    ribbon->setAnimatedFraction(0);
    Tween(*ribbon, 0.5s).to(WinLine::ANIMATED_FRACTION, 1).delay(delay).start(_presentation);
    Tween(*ribbon, 0.2s).to(ALPHA, 0).delay(delay + 0.7s).start(_presentation);
    showWinlineSymbols(lineIndex, std::min(numSymbols, REEL_COUNT), delay, symbols);
    _winlinesContainer->addChild(ribbon);
}

void WinlinesComponent::showWinlineSymbols(std::size_t lineIndex, std::size_t numSymbols, Seconds delay,
                                           const SymbolMatrix& symbols)
{
    const WinLineData& line = _reelsConfig.winlines.at(lineIndex);
    Seconds start = line.startsOnLeft ? delay + SYMBOL_STEP * static_cast<double>(REEL_COUNT - numSymbols) : delay;
    for (std::size_t i = 0; i < numSymbols; ++i, start += SYMBOL_STEP) {
        // The winning symbols are counted from the first reel either way; only the order differs.
        // Three of them play on reels 0, 1, 2 or on 2, 1, 0.
        const std::size_t reel = line.startsOnLeft ? i : numSymbols - 1 - i;
        symbols[reel][line.layout[reel]]->playWinAnimation({.animationDelay = start,
                                                            .fxColour = _reelsConfig.getWinlineFxAnimColour(lineIndex),
                                                            .fxScale = _reelsConfig.winlineFxAnimationScale});
    }
}

void WinlinesComponent::onWinLineSound(std::size_t number)
{
    // The number has at least two digits: 3 plays WIN_LINES_03 and 12 plays WIN_LINES_12.
    SoundManager::getInstance().playSound((number < 10 ? "WIN_LINES_0" : "WIN_LINES_") + std::to_string(number),
                                          LINE_SOUND_VOLUME);
}

std::vector<WinlinesComponent::StripPlace> WinlinesComponent::visibleScatterSymbols() const
{
    std::vector<StripPlace> places;
    for (const auto& strip : _reelStripsCollection) {
        for (std::size_t index = ReelStrip::TOP_ROW; index < ReelStrip::TOP_ROW + ROW_COUNT; ++index) {
            // The index counts the strip's views and not the rows of the window, so the top row is
            // stored as TOP_ROW.
            if (std::ranges::count(_scatterSymbols, strip->symbolsOnStage()[index]->symbolName()) > 0) {
                places.push_back({*strip, index});
            }
        }
    }
    return places;
}

void WinlinesComponent::clearAllWinlines()
{
    // Cancelling has to come first, because undimReels starts a new tween on the same lifetime.
    // The ribbons are only taken off, not disposed of, since a later spin shows them again.
    _presentation.cancelAll();
    _winlinesContainer->removeChildren();
    _bigWinContainer->disposeChildren();
    _winlineEffectsContainer->disposeChildren();
    undimReels(0s);
}

void WinlinesComponent::dimReels(std::size_t numLines)
{
    _reelsOverlay->setVisible(true);
    Tween(*_reelsOverlay, 0.2s).to(ALPHA, OVERLAY_ALPHA).start(_presentation);
    // More lines keep the reels dim for longer, up to a limit: the fade back starts after 1.2 s
    // for one line, 1.9 s for two and 2.5 s from three on.
    undimReels(std::min<Seconds>(0.7s * static_cast<double>(numLines), 2s) + 0.5s);
}

void WinlinesComponent::undimReels(Seconds delay)
{
    Tween(*_reelsOverlay, 0.35s)
        .to(ALPHA, 0)
        .delay(delay)
        .onComplete([this] { _reelsOverlay->setVisible(false); })
        .start(_presentation);
}

void WinlinesComponent::showBigWinAnimation()
{
    const engine::Point centre{_reelsConfig.reelsFrameWidth / 2, _reelsConfig.reelsFrameHeight / 2};

    const auto lights = _bigWinContainer->add<ReelsFrameDecoration>(_reelsConfig.reelsFrameWidth,
                                                                    _reelsConfig.reelsFrameHeight, "Frame_win");
    lights->setPosition(centre);

    const auto banner = _bigWinContainer->add<engine::Image>(AssetsManager::getTexture("big_win"));
    banner->setName("bigWin");
    banner->alignPivot();
    banner->setPosition(centre.x, centre.y - GameArea::stageHeight());
    // The banner arrives at 0.6 s, rests until 2 s and has fallen out at 2.6 s, when the lights
    // are disposed of with it.
    Tween(*banner, 0.6s).to(Y, centre.y).ease(dropEase()).start(_presentation);
    Tween(*banner, 0.6s)
        .to(Y, centre.y + GameArea::stageHeight())
        .delay(2s)
        .onComplete([this] { _bigWinContainer->disposeChildren(); })
        .start(_presentation);
}

void WinlinesComponent::onDispose()
{
    clearAllWinlines();
    // Clearing has just taken the ribbons out of the tree, so disposing of the node's children
    // would not reach them.
    for (const auto& ribbon : _winlines) {
        ribbon->dispose();
    }
    Sprite::onDispose();
}

}
