/*
 * Moves one container inside a masked window and keeps only the rows near that window attached,
 * while the vector owns them all. Every move is a tween of the container's y: a short one that
 * trails the finger, a long one for a glide, and a snap back when an end has been passed. Each
 * tween step calls updateVisible, so rows come and go while the list is moving. Positions run from
 * 0 at the top down to a negative limit at the bottom.
 */
#include "games/trellion/social/ScrollComponent.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/display/Stage.hpp"
#include "engine/tween/Tween.hpp"
#include "games/trellion/components/ButtonOrvane.hpp"

#include <algorithm>
#include <cmath>

namespace reelhaven {

using engine::Loop;
using engine::TouchPhase;

namespace {

constexpr int LAST_ROW_WHEN_PULLED_DOWN = 15;
// A finger laid on a gliding list stops it after this delay, unless a drag has taken over by then.
constexpr engine::Seconds STOP_DELAY = 2 * Loop::FRAME;
constexpr engine::Seconds FOLLOW_TIME = 3 * Loop::FRAME;
constexpr engine::Seconds GLIDE_TIME{1};

/// A glide covers this many times the finger's last stretch.
constexpr double GLIDE_FACTOR = 10;

}

ScrollComponent::ScrollComponent(double width, double height, engine::Color color, double rowHeight)
    : _window{0, 0, width, height}
    , _rowHeight(rowHeight)
{
    setName("list");
    setMask(_window);
    add<engine::Quad>(width, height, color);
    addSocialPicture(*this, "social_list_light")->setSize(width, height);
    _container = add<Sprite>();
    _container->addEventListener(engine::TOUCH, this, &ScrollComponent::onTouch);
}

void ScrollComponent::onDispose()
{
    // Those that are scrolled away are no children.
    for (const RowPtr& row : _elements) {
        row->dispose();
    }
    Sprite::onDispose();
}

void ScrollComponent::push(RowPtr row)
{
    _elements.push_back(std::move(row));
    onRowAdded();
}

void ScrollComponent::unshift(RowPtr row)
{
    _elements.insert(_elements.begin(), std::move(row));
    onRowAdded();
}

void ScrollComponent::onRowAdded()
{
    // Counts the rows that are scrolled away too, so the range to scroll does not depend on what
    // is attached.
    _totalHeight = _rowHeight * static_cast<double>(_elements.size());
    updateVisible();
}

void ScrollComponent::updateVisible()
{
    // With rows of 80, a window of 640 and y at -250, top is 3, so rows -2 to 16 qualify, which
    // means 0 to 16.
    const double top = std::floor(-_container->y() / _rowHeight);
    const bool pulledDown = _container->y() > 0;
    const double first = pulledDown ? 0 : top - OFFSET;
    const double last = pulledDown ? LAST_ROW_WHEN_PULLED_DOWN : top + _window.height / _rowHeight + OFFSET;

    // Attaching a row sends requests, whose answers may change the list.
    const std::vector<RowPtr> rows = _elements;
    for (int index = 0; const RowPtr& row : rows) {
        if (index < first || index > last) {
            // Only detached, not disposed: the row keeps its parts and state for when it scrolls
            // back in.
            row->removeFromParent();
        } else if (!row->parent()) {
            _container->addChild(row);
        }
        ++index;
    }
}

double ScrollComponent::nearestValid(double offset) const
{
    // With a window of 640 and 800 of rows the range is -160 to 0, so -200 becomes -160. Rows that
    // do not fill the window leave only 0.
    return std::clamp(offset, std::min(0.0, _window.height - _totalHeight), 0.0);
}

bool ScrollComponent::validPosition() const
{
    return nearestValid(_container->y()) == _container->y();
}

void ScrollComponent::validatePosition(engine::Seconds time)
{
    if (!validPosition()) {
        scrollTo(nearestValid(_container->y()), time);
    }
    updateVisible();
}

void ScrollComponent::scrollTo(double offset, engine::Seconds time)
{
    // A stop still pending from the touch's start would kill the tween that begins here.
    _pendingStop.cancel();
    engine::killTweensOf(*_container);
    engine::Tween(*_container, time).to(Y, offset).onUpdate([this] { updateVisible(); }).start(lifetime());
}

void ScrollComponent::onTouch(const engine::Touch& touch)
{
    // The y at which the grabbed spot lies under the finger. Grabbed at 300 with the list at -100,
    // _grabY is 400, and a finger at 280 gives -120.
    const double offset = globalToLocal(touch.position).y - _grabY;
    if (touch.phase == TouchPhase::Began) {
        _pendingStop = engine::after(lifetime(), STOP_DELAY, [this] { engine::killTweensOf(*_container); });
        _grabY = _container->globalToLocal(touch.position).y;
        _prevY = 0;
        _dragDistance = 0;
        _touchCount = 0;
        _moving = false;
    } else if (touch.phase == TouchPhase::Moved) {
        follow(touch, offset);
    } else if (std::exchange(_moving, false) && touch.phase == TouchPhase::Ended && validPosition()) {
        // If the offset is -120 and _prevY is -100, the glide aims at -120 - 20 * 10 = -320.
        glide(offset + (offset - _prevY) * GLIDE_FACTOR);
    } else if (_touchCount > 1) {
        // The list may still be on its way to the finger, so it is the finger's place that must be valid.
        scrollTo(nearestValid(offset), MOVE_TIME);
    } else {
        validatePosition();
    }
    ++_touchCount;
}

void ScrollComponent::follow(const engine::Touch& touch, double offset)
{
    // Began leaves the count at 1, so the first move is skipped and every second one sampled. A
    // drag of a single move therefore never glides.
    if (_touchCount % 2 == 0) {
        _prevY = _container->y();
        _moving = true;
    }
    scrollTo(offset, FOLLOW_TIME);

    // A button moves along with the finger, and would take the end of the drag for a press.
    _dragDistance += (touch.position - touch.previousPosition).length();
    // The length of the whole path counts, not the distance from the start, so going back and
    // forth also takes the touch from the button.
    if (_dragDistance > ButtonOrvane::MAX_DRAG_DIST) {
        engine::Stage::current().captureTouch(*_container);
    }
}

void ScrollComponent::glide(double offset)
{
    // Past an end, validatePosition starts a snap back, which kills this glide, so the list turns
    // round at the first step outside.
    const auto onStep = [this] { validPosition() ? updateVisible() : validatePosition(); };
    engine::killTweensOf(*_container);
    engine::Tween(*_container, GLIDE_TIME).to(Y, offset).ease(engine::ease::circOut).onUpdate(onStep).start(lifetime());
}

}
