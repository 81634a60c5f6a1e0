/*
 * Runs a screen change as a state machine that is stepped once per frame. animate starts it
 * closing, and onFrame narrows the hole until onShut takes over, which puts up a loading view if
 * there is a promise. Once that resolves, the view fades out, the hole widens and onOpen ends the
 * run. The frame listener, the delay and the promise callback all hang on _transition, so
 * cancelling that stops them together.
 */
#include "games/trellion/components/CameraAperture.hpp"

#include "engine/core/Loop.hpp"
#include "engine/tween/Ease.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/resources/GameArea.hpp"

#include <algorithm>

namespace reelhaven {
namespace {

/// Lets the loading view fade in before the next screen is built, which may take a moment.
constexpr engine::Seconds CLOSED_DELAY{0.4};

void runOnce(CameraAperture::Action& action)
{
    // The slot is emptied before the call, so an action may store a new one there without its
    // being lost.
    if (const auto taken = std::exchange(action, nullptr)) {
        taken();
    }
}

}

CameraAperture::CameraAperture(LoadingViewClass loadingViewClass)
    : _aperture(add<engine::Image>(AssetsManager::getTexture("camera_aperture_circle")))
    , _loadingViewClass(loadingViewClass)
{
    for (engine::ImagePtr& cover : _covers) {
        cover = add<engine::Image>(AssetsManager::getTexture("camera_aperture_black"));
    }
    setName("iris");
    setVisible(false);
    setOpened();
}

void CameraAperture::animate(Action onClosed, std::optional<engine::AnyPromise> wait, Action onOpened, ViewClass target)
{
    _transition.cancelAll();
    _wait = std::move(wait);
    _onOpened = std::move(onOpened);
    _target = target;
    animateClosing(std::move(onClosed));
    on(engine::ENTER_FRAME, _transition, [this] { onFrame(); });
}

void CameraAperture::animateOpening(Action onOpened)
{
    _direction = Direction::Opening;
    _onOpened = std::move(onOpened);
}

void CameraAperture::animateClosing(Action onClosed)
{
    _direction = Direction::Closing;
    _onClosed = std::move(onClosed);
    setVisible(true);
}

void CameraAperture::onFrame()
{
    if (_direction == Direction::Closing) {
        // From 25 to -1 takes 26 frames. The hole is already gone at 0, so onShut does its work
        // one step after full black.
        moveTo(std::max(_amount - 1, SHUT));
        if (_amount == SHUT) {
            onShut();
        }
    } else if (_loadingView) {
        // Checked before the widening, so the hole stays shut until the view has faded out and
        // been disposed.
        fadeLoadingView(_direction == Direction::Opening ? -1 : 1);
    } else if (_direction == Direction::Opening) {
        moveTo(std::min(_amount + 1, OPEN));
        if (_amount == OPEN) {
            onOpen();
        }
    }
}

void CameraAperture::onShut()
{
    if (!_wait) {
        // Set before the action runs, so that an action which calls animateClosing is not
        // overruled.
        _direction = Direction::Opening;
        runOnce(_onClosed);
        return;
    }
    _direction = Direction::None;
    engine::after(_transition, CLOSED_DELAY, [this] { runOnce(_onClosed); });
    _wait->on(engine::PromiseStatus::Resolved, _transition, [this] { _direction = Direction::Opening; });

    // A transition called off before its view had faded out leaves that view behind.
    if (_loadingView) {
        _loadingView->dispose();
    }
    _loadingView = addChild(_loadingViewClass(_target));
    _loadingView->setAlpha(0);
    _fade = 0;
}

void CameraAperture::onOpen()
{
    _direction = Direction::None;
    // The clean-up precedes the action, which may call animate and start a new run.
    _transition.cancelAll();
    setVisible(false);
    runOnce(_onOpened);
}

void CameraAperture::fadeLoadingView(int frames)
{
    _fade = std::min(_fade + frames, FADE_FRAMES);
    _loadingView->setAlpha(static_cast<double>(_fade) / FADE_FRAMES);
    if (_fade <= 0) {
        std::exchange(_loadingView, nullptr)->dispose();
    }
}

void CameraAperture::moveTo(int amount)
{
    _amount = amount;
    const double width = GameArea::stageWidth();
    const double height = GameArea::stageHeight();
    // At 25 the diameter is the stage's diagonal, so the circle reaches the corners: 800 by 600
    // gives 1000 and a hole that starts at -100, -200. The covers then get a negative width or
    // height, which place turns into 0.
    const double share = engine::ease::quadInOut(static_cast<double>(std::max(amount, 0)) / OPEN);
    const double diameter = share * engine::Point{width, height}.length();
    const engine::Rectangle hole{(width - diameter) / 2, (height - diameter) / 2, diameter, diameter};

    const auto place = [](engine::Image& image, const engine::Rectangle& area) {
        image.setPosition(area.x, area.y);
        image.readjustSize(std::max(area.width, 0.0), std::max(area.height, 0.0));
    };
    place(*_aperture, hole);
    place(*_covers[0], {0, 0, width, hole.y});
    place(*_covers[1], {0, hole.bottom(), width, hole.y});
    place(*_covers[2], {0, hole.y, hole.x, diameter});
    place(*_covers[3], {hole.right(), hole.y, hole.x, diameter});
}

}
