/*
 * Turns a looped tape of symbol names into a moving column of five views. A spin first pulls the
 * column up a little, then runs it down at a growing speed, and a stop hands the movement to a
 * tween. While the reel turns, the frame handler moves the views, and the tween only leaves a
 * distance for it to pick up. The end of a stop puts views and pictures in place before it
 * reports.
 */
#include "games/slots/reels/ReelStrip.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Text.hpp"
#include "engine/tween/Tween.hpp"
#include "games/trellion/sound/SoundManager.hpp"

#include <algorithm>

namespace reelhaven {

namespace {

/// Speeds are distances per frame, and these are what they gain in a second.
constexpr double SPIN_UP_ACCELERATION = 30;
constexpr double SPIN_ACCELERATION = 270;

/// The reel first hits its place this long before the rebound is over.
constexpr engine::Seconds LANDING_LEAD{0.3};

constexpr std::string_view SCATTER_SYMBOL = "rh";
constexpr std::string_view BLUR_SUFFIX = "_blur_40";

engine::Ease stopCurve()
{
    return engine::ease::bezierChain({{0, 1.13599, 0.974}, {0.974, 0.812, 1}});
}

}

ReelStrip::ReelStrip(std::vector<std::string> tape, const IGameConfig& config, engine::Sprite& effectsContainer)
    : _tape(std::move(tape))
    , _config(config)
{
    std::int64_t position = 0;
    for (auto& symbol : _symbols) {
        symbol = add<ReelSymbolWithSpinEffect>(symbolAt(position++), config, effectsContainer);
    }
    snapToRest();
}

void ReelStrip::startSpinAnimation()
{
    // A stop still under way would otherwise finish later and bring the new spin to rest.
    _stop.cancelAll();
    _state = State::SpinUp;
    _speed = 0;
    _lastOffset = 0;
    if (!_frames.active()) {
        _frames = on(engine::ENTER_FRAME, lifetime(), [this](engine::Seconds passed) { onEnterFrame(passed); });
    }
}

void ReelStrip::stopSpinAnimation(std::uint32_t stopPosition)
{
    const auto symbolsToPass = static_cast<std::int64_t>(_config.numberOfSymbolsInStopAnimation);

    _stop.cancelAll();
    _state = State::Stopping;
    // With stop position 10 and 20 symbols to pass, 28 comes in first and 9 last; 9 ends above the
    // window and 10 in the top row.
    _firstIndex = stopPosition + symbolsToPass - 2;
    _lastOffset = 0;
    snapToRest();
    // The views keep their names without the blur suffix, so showing the names again sharpens the
    // pictures.
    refreshReelsSymbols();

    engine::Tween(*this, _config.stopAnimationTime)
        .fromTo(engine::propertyOf<&ReelStrip::offset, &ReelStrip::setOffset>, 0,
                static_cast<double>(symbolsToPass) * _config.rowStep())
        .ease(stopCurve())
        .onComplete([this, stopPosition] { finishStop(stopPosition); })
        .start(_stop);
    after(_stop, _config.stopAnimationTime - LANDING_LEAD,
          [this] { SoundManager::getInstance().playSound("REEL_LANDS" + std::to_string(_reelIndex + 1)); });
}

void ReelStrip::refreshReelsSymbols()
{
    for (const auto& symbol : _symbols) {
        symbol->updateSymbol(symbol->symbolName());
    }
}

void ReelStrip::setWheelType(std::string_view type)
{
    _wheelType = engine::toLowerCase(type);
}

engine::Point ReelStrip::getGlobalSymbolPosition(std::size_t index) const
{
    const auto& symbol = _symbols.at(index);
    return symbol->localToGlobal(symbol->cellCentre());
}

void ReelStrip::setOffset(double offset)
{
    _pendingDelta = offset - _lastOffset;
    _lastOffset = offset;
}

void ReelStrip::onEnterFrame(engine::Seconds passed)
{
    const double distance = advance(passed);
    for (const auto& symbol : _symbols) {
        symbol->setY(symbol->y() + distance);
    }
    // The tween's distance counts once; a frame without a new offset must not repeat it.
    _pendingDelta = 0;

    const double top = _symbols.front()->y();
    if (_state == State::SpinUp && top <= -_config.spinUpDistance) {
        _state = State::Spinning;
        _speed = 0;
    }
    if (top >= _config.reelSymbolHeight) {
        recycleSymbol();
    }
}

// The result is the distance for this frame and is not scaled by the frame's length; only the gain
// in speed is. At 60 frames a second, Spinning gains 270 / 60 = 4.5 a frame until maxSpinSpeed
// holds it.
double ReelStrip::advance(engine::Seconds passed)
{
    if (_state == State::SpinUp) {
        _speed += SPIN_UP_ACCELERATION * passed.count();
        return -_speed;
    }
    if (_state == State::Spinning) {
        _speed = std::min(_speed + SPIN_ACCELERATION * passed.count(), _config.maxSpinSpeed);
        return _speed;
    }
    return _pendingDelta;
}

void ReelStrip::recycleSymbol()
{
    const auto& symbol = _symbols.back();
    symbol->updateSymbol(symbolAt(_firstIndex--), _state == State::Spinning ? BLUR_SUFFIX : "");
    symbol->setY(_symbols.front()->y() - _config.rowStep());
    // This keeps the array in order from top to bottom. The local reference names the last slot,
    // not the view, so the rotation has to come last.
    std::ranges::rotate(_symbols, _symbols.end() - 1);
}

void ReelStrip::snapToRest()
{
    for (std::size_t i = 0; i < _symbols.size(); ++i) {
        _symbols[i]->setY(static_cast<double>(i) * _config.rowStep());
    }
}

void ReelStrip::finishStop(std::int64_t stopPosition)
{
    // A frame brings in one symbol at most, so after a stall the reel has not got to its result by itself.
    if (_frames.active()) {
        std::int64_t position = stopPosition - 1;
        for (std::size_t i = 0; i < TOP_ROW + ROW_COUNT; ++i) {
            _symbols[i]->updateSymbol(symbolAt(position++));
        }
        _firstIndex = stopPosition - 2;
    }
    snapToRest();
    _state = State::Resting;
    _pendingDelta = _lastOffset = _speed = 0;
    _frames.cancel();
    // The report comes last: a spin that a listener starts here would lose its frame handler if
    // the cancel came after it.
    dispatchEvent(REEL_STOPPED, {.reelIndex = _reelIndex});
}

std::string ReelStrip::symbolAt(std::int64_t position) const
{
    const auto length = static_cast<std::int64_t>(_tape.size());
    // A remainder can be negative in C++, so the length is added: on a tape of 30, position -1
    // gives 29.
    const std::string& name = _tape[static_cast<std::size_t>((position % length + length) % length)];
    return _config.family == SlotFamilyEnum::BONUS && name == SCATTER_SYMBOL ? name + _wheelType : name;
}

}
