/*
 * Shows a spin as symbols that drop out of the window and in again, instead of turning strips.
 * startSpin() only prepares them, and the movement begins with stopReelsSpin(). From there
 * _dropSchedule times the fall and the hand-over to the win lines, while _endOfSpin times the
 * callback that ends the spin. The result and the winning lines have to arrive before the steps
 * that read them. _grid is in reading order, so a symbol's place is its row times REEL_COUNT plus
 * its reel.
 */
#include "gamemodule/games/gummyFall/GFReels.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Random.hpp"
#include "engine/tween/Tween.hpp"
#include "gamemodule/components/ButtonOrvaneRH.hpp"
#include "gamemodule/games/gummyFall/GFReelsBackground.hpp"
#include "gamemodule/services/RHSoundManager.hpp"
#include "games/slots/Pieces.hpp"
#include "games/slots/reels/PoorConnectionNotice.hpp"
#include "games/slots/reels/ReelSymbolWithDropEffect.hpp"
#include "games/slots/reels/ReelsFrameDecoration.hpp"
#include "games/slots/winlines/WinlinesComponent.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "infrastructure/services/Services.hpp"

#include <algorithm>
#include <cmath>

namespace reelhaven {

using engine::Seconds;

namespace {

constexpr engine::Logger LOG("GFReels");

/// For each place in reading order, its turn to fall: from the bottom up, and from the middle outwards.
constexpr std::array<int, REEL_COUNT * ROW_COUNT> DROP_RANKS{13, 11, 10, 12, 14, 9, 7, 5, 6, 8, 3, 1, 0, 2, 4};
constexpr Seconds DROP_OUT_STAGGER = 0.01s;
// The last symbol, with rank 14, starts 0.28 s after the first. That is 0.63 s into the stop and
// still before the hand-over.
constexpr Seconds DROP_IN_STAGGER = 0.02s;

// Counted from the start of a stop.
constexpr Seconds DROP_IN_STEP = 0.35s;
constexpr Seconds FALL_IN_SOUND = 0.69s;
constexpr Seconds HAND_OVER = 0.75s;

/// The spin ends this long before the table's minimum spin time has passed.
constexpr Seconds HEAD_START = 0.9s;

constexpr Seconds FADE_TIME = 0.5s;
constexpr double ZOOM_WHEN_HIDDEN = 0.5;

}

GFReels::GFReels(IGameConfig& config)
    : _config(config)
{
    setName("reels");
    setPosition(GameArea::stageWidth() / 2 + config.reelsOffsetFromLeft(), GameArea::stageHeight() / 2 - 15);
    setScale(restingScale());
}

void GFReels::onTableProperties(const ITableProperties& properties)
{
    // Stored first, because the grid built at the end of this method reads the strips.
    _config.reelStrips = properties.reelSymbols();
    followTableProperties(properties);

    const auto container = add<Sprite>();
    const auto back = addCentredPicture(*container, "background_gradient");
    back->setSize(_config.reelsFrameWidth, _config.reelsFrameHeight);
    back->setAlpha(0.85);
    // Added between the background and the symbols, so the win lines run behind the symbols.
    const auto winlineLayer = container->add<Sprite>();
    _symbolLayer = addWindowLayer(*container);
    addTapArea();

    _frameLayer = add<Sprite>();
    _frameLayer->setTouchable(false);
    _frameLayer->add<GFReelsBackground>(_config);
    _poorConnectionNotice = _frameLayer->add<PoorConnectionNotice>();
    _symbolEffects = addWindowLayer(*this);
    _winEffects = addWindowLayer(*this);
    const auto bigWinLayer = add<Sprite>();
    bigWinLayer->setTouchable(false);
    _winlines = winlineLayer->add<WinlinesComponent>(std::vector<std::shared_ptr<ReelStrip>>(), _config, _winEffects,
                                                     bigWinLayer);

    // There is no result yet, so the first grid shows a random stop on each reel.
    StopPositions anywhere{};
    for (std::size_t reel = 0; reel < REEL_COUNT; ++reel) {
        anywhere[reel] = Services::context().get<engine::Random>().below(_config.symbolTape(reel).size());
    }
    buildGrid(anywhere);
}

void GFReels::startSpin()
{
    // A stop that no spin had asked for must not end this one.
    _endOfSpin.cancel();
    // Capsules reported for an earlier spin must not be matched with this one's symbols.
    _capsules.clear();
    for (const auto& symbol : _grid) {
        symbol->prepareToDrop();
    }
    _spinInProgress = true;
}

void GFReels::stopReelsSpin(std::function<void()> onAllStopped)
{
    if (!_result) {
        LOG.warn("The reels stop without a result, on their neutral positions");
    }
    // Steps left from an earlier stop would drop a second grid into this one.
    _dropSchedule.cancelAll();
    // Leaves _grid empty for buildGrid(), which appends. The old symbols stay in their layer,
    // falling, until dropResultIn() disposes them.
    for (std::size_t place = 0; const auto& symbol : std::exchange(_grid, {})) {
        symbol->dropOut(DROP_OUT_STAGGER * DROP_RANKS[place++]);
    }
    // Before the table's properties have come there is nothing to drop, but the spin still has to
    // end.
    if (_symbolLayer) {
        after(_dropSchedule, DROP_IN_STEP, [this] { dropResultIn(); });
        after(_dropSchedule, FALL_IN_SOUND,
              [] { SoundManager::getInstance().playSound(RHSoundManager::GUMMY_FALL_REELS_FALL_IN_ALT); });
        after(_dropSchedule, HAND_OVER, [this] { handOverToWinlines(); });
    }

    _stopStarted = engine::now();
    _onAllStopped = std::move(onAllStopped);
    armEndOfSpin();
}

// Times the end from the start of the stop. A minimum spin time of 3 s gives 2.1 s, while 1 s
// would give 0.1 s and is raised to the 0.75 s of the hand-over.
void GFReels::armEndOfSpin()
{
    // Ending before the hand-over would throw the result away unseen.
    const Seconds end = std::max(_minSpinTime - HEAD_START, HAND_OVER);
    _endOfSpin.cancel();
    // When armed again late, the due time may have passed already, and the end then comes without
    // further delay.
    _endOfSpin = after(lifetime(), std::max(_stopStarted + end - engine::now(), Seconds(0)), [this] {
        // Cleared so that the next stop cannot show this result again.
        _result.reset();
        winlinesResultReceived(std::nullopt, false);
        _spinInProgress = false;
        // Called last, and taken out of the member first, so that it can start another spin and
        // leave a new callback there.
        std::exchange(_onAllStopped, nullptr)();
    });
}

void GFReels::followTableProperties(const ITableProperties& properties)
{
    // A table that leaves the time out has none: the drop takes as long as it must to show the result.
    const double millis = properties.minReelSpinTimeInPhase1();
    // A time that is not a finite number counts as zero.
    _minSpinTime = engine::Milliseconds(std::isfinite(millis) ? millis : 0);

    // An end that the older time armed is due when the newer one says, counted from the same stop, so that a time that
    // was far too long does not hold the reels after a good one has come.
    if (_endOfSpin.active()) {
        armEndOfSpin();
    }
}

void GFReels::winlinesResultReceived(const WinningLines& lines, bool bigWin)
{
    // Only stored here, and read at the hand-over.
    _winningLines = lines;
    _bigWin = bigWin;
}

void GFReels::addFrameDecoration(std::string_view animationName)
{
    // At most one decoration is on the frame, so a new one replaces the old.
    removeFrameDecoration();
    if (_frameLayer) {
        _frameDecoration =
            _frameLayer->add<ReelsFrameDecoration>(_config.reelsFrameWidth, _config.reelsFrameHeight, animationName);
    }
}

void GFReels::poorNetworkConnection(bool visible)
{
    if (_poorConnectionNotice) {
        _poorConnectionNotice->setVisible(visible);
    }
}

void GFReels::removeFrameDecoration()
{
    if (const auto decoration = std::exchange(_frameDecoration, nullptr)) {
        decoration->dispose();
    }
}

void GFReels::onHide()
{
    engine::Tween(*this, FADE_TIME)
        .to(SCALE, restingScale() + ZOOM_WHEN_HIDDEN)
        .to(ALPHA, 0)
        .onComplete([this] { setVisible(false); })
        .start(lifetime());
}

void GFReels::onShow()
{
    // onHide() ends by making the reels invisible, and without this the fade-in would not be seen.
    setVisible(true);
    engine::Tween(*this, FADE_TIME).to(SCALE, restingScale()).to(ALPHA, 1).start(lifetime());
}

GFReels::Results GFReels::makeResultsArray(const std::optional<StopPositions>& positions) const
{
    // Without a result the reels show their neutral positions.
    const StopPositions stops = positions.value_or(_config.reelsNeutralStopPosition);
    Results results;
    for (std::size_t reel = 0; reel < std::min(REEL_COUNT, _config.reelStrips.size()); ++reel) {
        const std::vector<std::int32_t>& strip = _config.reelStrips[reel];
        // A missing or empty strip leaves its places without a code.
        for (std::size_t row = 0; row < ROW_COUNT && !strip.empty(); ++row) {
            // The strip is a ring: on 30 symbols, stop 29 shows numbers 29, 0 and 1.
            results[reel][row] = strip[(stops[reel] + row) % strip.size()];
        }
    }
    return results;
}

void GFReels::animateBonusSybols()
{
    // Pairs the capsules in reading order with the reported records, whose type chooses the single
    // or the double animation.
    auto record = _capsules.begin();
    for (const auto& symbol : _grid) {
        if (!symbol->isBonusSymbol()) {
            continue;
        }
        if (record == _capsules.end()) {
            LOG.warn("There are more capsules on the reels than the server has reported");
            break;
        }
        (record++)->type == BonusSymbolData::SINGLE ? symbol->playWinAnimation({}) : symbol->playDoubleWinAnimation();
        SoundManager::getInstance().playSound(RHSoundManager::GUMMY_FALL_COINS);
    }
    // Used records go, so a later call begins with the next one.
    _capsules.erase(_capsules.begin(), record);
}

engine::SpritePtr GFReels::addWindowLayer(Sprite& parent) const
{
    auto layer = parent.add<Sprite>();
    // The reels are centred on their origin. The shift puts the layer's origin at the window's top
    // left corner, from which buildGrid() measures.
    layer->setPosition(-_config.reelsFrameWidth / 2, -_config.reelsFrameHeight / 2);
    layer->setTouchable(false);
    return layer;
}

void GFReels::addTapArea()
{
    const auto button = add<ButtonOrvaneRH>(_config.reelsFrameWidth, _config.reelsFrameHeight, "background_gradient",
                                            &Services::componentFactory());
    button->setName("reelsButton");
    // Taken from the symbol layer, which must therefore exist before the tap area is added.
    button->setPosition(_symbolLayer->position());
    button->setAlpha(0);
    button->setScaleWhenDown(1);
    button->on(engine::TRIGGERED, lifetime(), [this] {
        // Taps during a spin are ignored.
        if (!_spinInProgress) {
            Services::dispatcher().dispatch(ReelsMessage{.action = ReelsMessage::REELS_PRESSED});
        }
    });
}

void GFReels::buildGrid(const std::optional<StopPositions>& positions)
{
    const Results results = makeResultsArray(positions);
    const ReelSymbolWithDropEffect::Layers layers{_symbolLayer.get(), *_symbolEffects, *_winEffects};
    for (std::size_t row = 0; row < ROW_COUNT; ++row) {
        for (std::size_t reel = 0; reel < REEL_COUNT; ++reel) {
            const auto& code = results[reel][row];
            // The middle of the cell: reel 2 in row 0 lies 2.5 column steps across and half a row
            // step down.
            const engine::Point place{(static_cast<double>(reel) + 0.5) * _config.columnStep(),
                                      (static_cast<double>(row) + 0.5) * _config.rowStep()};
            _grid.push_back(_symbolLayer->add<ReelSymbolWithDropEffect>(_grid.size(), layers,
                                                                        code ? _config.symbolName(*code) : "", place));
        }
    }
}

void GFReels::dropResultIn()
{
    // Clears the fallen symbols before the new ones are added to the same layer.
    _symbolLayer->disposeChildren();
    buildGrid(_result);
    for (std::size_t place = 0; const auto& symbol : _grid) {
        symbol->dropIn(DROP_IN_STAGGER * DROP_RANKS[place++]);
    }
}

void GFReels::handOverToWinlines()
{
    SymbolMatrix symbols{};
    for (std::size_t place = 0; place < _grid.size(); ++place) {
        // Turns reading order into reel and row: place 7 is reel 2, row 1. The pointers are good
        // only until the next drop disposes the symbols.
        symbols[place % REEL_COUNT][place / REEL_COUNT] = _grid[place].get();
    }
    _winlines->reelSpinStopped(1.3s, _winningLines, symbols, _bigWin);
    animateBonusSybols();
}

double GFReels::restingScale() const
{
    return GameArea::scaleX() * _config.reelsScaleFactor();
}

}
