/*
 * Plays a clip by turning elapsed seconds into a position in milliseconds and passing it to one
 * Child per layer. Both public play methods end in play, which rebuilds the layers, subscribes to
 * frames if the clip moves, and shows position 0. Each frame then goes through onEnterFrame,
 * moveTo and show until stop cancels the subscription.
 */
#include "games/trellion/spriter/Animation.hpp"

#include "engine/core/Callback.hpp"
#include "games/trellion/resources/MissingAssets.hpp"
#include "games/trellion/spriter/AnimationManager.hpp"
#include "games/trellion/spriter/Child.hpp"

#include <algorithm>
#include <cmath>

namespace reelhaven {

Animation::Animation(std::string_view fileName, double playSpeed)
    : _fileName(fileName)
    , _clips(AnimationManager::getAnimationData(fileName))
    , _playSpeed(playSpeed)
{
    addEventListener(engine::REMOVED_FROM_STAGE, this, &Animation::stop);
}

AnimationPtr Animation::getAnimation(std::string_view fileName, double playSpeed)
{
    return engine::make<Animation>(fileName, playSpeed);
}

void Animation::setColor(engine::Color color)
{
    _color = color;
    for (const auto& layer : _layers) {
        layer->setColor(color);
    }
}

void Animation::playByName(std::string_view animationName)
{
    // A name that is not found yields size(), which play handles as a missing animation. Without a
    // file the 0 is never used as an index.
    const auto index = _clips ? std::ranges::find(*_clips, animationName, &AnimationClip::name) - _clips->begin() : 0;
    play(static_cast<std::size_t>(index), "animationName=" + std::string(animationName));
}

void Animation::playByIndex(std::size_t index)
{
    play(index, "index=" + std::to_string(index));
}

void Animation::play(std::size_t index, const std::string& description)
{
    if (disposed()) {
        return;
    }
    if (!_clips) {
        MISSING_ASSETS.warn("Missing animation file! fileName=" + _fileName + ", " + description);
        return;
    }
    stop();
    // Runs before the index is checked, so an unknown animation still clears the old picture.
    for (const auto& layer : std::exchange(_layers, {})) {
        layer->dispose();
    }
    if (index >= _clips->size()) {
        MISSING_ASSETS.debug("No such animation: fileName=" + _fileName + ", " + description);
        return;
    }

    const AnimationClip& clip = (*_clips)[index];
    for (const AnimationLayer& layer : clip.layers) {
        // The pointer aims at one layer but shares ownership of the whole clip list, so a layer
        // can't outlive its data.
        _layers.push_back(add<Child>(std::shared_ptr<const AnimationLayer>(_clips, &layer)));
        _layers.back()->setColor(_color);
    }
    if (clip.addToJuggler) {
        _advancing = on(engine::ENTER_FRAME, lifetime(), [this](engine::Seconds passed) { onEnterFrame(passed); });
    }
    _length = clip.maxTime;
    // Comes after the subscription, because a clip of length 0 that does not loop ends right here
    // and stop must find something to cancel.
    moveTo(0);
}

void Animation::whenComplete(engine::Lifetime& owner, std::function<void()> onComplete)
{
    _onComplete = engine::owned<>(owner, std::move(onComplete));
}

void Animation::overrideImage(const engine::NodePtr& replacement, std::string_view regionName)
{
    for (const auto& layer : _layers) {
        layer->replaceImage(replacement, regionName);
    }
}

void Animation::onDispose()
{
    _layers.clear();
    _clips = nullptr;
    _onComplete = nullptr;
    Sprite::onDispose();
}

void Animation::onEnterFrame(engine::Seconds passed)
{
    moveTo(_time + passed.count() * 1000 * _playSpeed);
}

void Animation::moveTo(double time)
{
    // Frames that add up to the length exactly may fall a rounding error short of it.
    constexpr double TOLERANCE = 1e-6;

    // With a length of 1000, a time of 999.9999995 counts as the end, and the pose at 999 stays on
    // show.
    if (!_looping && time + TOLERANCE >= _length) {
        stop();
        show(std::max(_length - 1, 0.0));
        // The callback is taken out before it is called, so it may set a new one or start another
        // play without losing it.
        if (const auto onComplete = std::exchange(_onComplete, nullptr)) {
            onComplete();
        }
        return;
    }
    // Wraps in both directions: with a length of 1000, 1250 becomes 250 and -100 becomes 900,
    // since floor(-0.1) is -1.
    _time = _length > 0 && std::isfinite(time) ? time - std::floor(time / _length) * _length : 0;
    show(_time);
}

void Animation::show(double time)
{
    for (const auto& layer : _layers) {
        layer->update(time);
    }
}

}
