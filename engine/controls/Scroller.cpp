/*
 * Moves content behind a mask, by touch or by call. Touches take the grip from None to Touching to
 * Dragging, the two axes turn drags and frames into positions, and showPosition() shifts the
 * content the opposite way. validate() arranges the content before it updates the range, because
 * the axes clamp to what was measured.
 */
#include "engine/controls/Scroller.hpp"

#include "engine/display/Stage.hpp"

namespace engine {
namespace {

/// A finger that strays less than this is still tapping.
constexpr double DRAG_THRESHOLD = 8;

}

Scroller::Scroller(double width, double height)
    : _box{0, 0, width, height}
{
    _viewport->setMask(_box);
    addEventListener(TOUCH, this, &Scroller::onTouch);
    addEventListener(ENTER_FRAME, this, &Scroller::onFrame);
}

void Scroller::setWidth(double width)
{
    _box.width = width;
    // The mask is made from the box, so it has to be made again.
    setClipContent(_clipsContent);
    validate();
}

void Scroller::setHeight(double height)
{
    _box.height = height;
    setClipContent(_clipsContent);
    validate();
}

void Scroller::setClipContent(bool clip)
{
    _clipsContent = clip;
    _viewport->setMask(clip ? Mask(_box) : Mask());
}

void Scroller::scrollToPosition(Point position, Seconds duration)
{
    // Later moves of a finger still down are ignored from here on. Validating before the axes move
    // holds the goal to the current range.
    _grip = Grip::None;
    validate();
    _horizontal.moveTo(position.x, duration);
    _vertical.moveTo(position.y, duration);
    showPosition();
    setPlayerScrolling(false);
}

void Scroller::validate()
{
    _arrangedChildren = _content->numChildren();
    _arrangedExtent = arrangeContent();
    updateRange();
}

void Scroller::updateRange()
{
    const Rectangle bounds = _content->localBounds();
    const Point extent = _arrangedExtent.value_or(Point{bounds.right(), bounds.bottom()});
    _horizontal.setMaximum(extent.x - _box.width);
    _vertical.setMaximum(extent.y - _box.height);
    for (ScrollAxis* axis : {&_horizontal, &_vertical}) {
        if (_grip == Grip::None && !axis->moving()) {
            // Moving to its own position pulls a resting axis back into a range that has shrunk:
            // 300 becomes 200 if that is the new maximum. A held or moving axis is left to its
            // finger or journey.
            axis->moveTo(axis->position(), {});
        }
    }
    showPosition();
}

Node* Scroller::hitTest(Point point)
{
    Node* hit = Sprite::hitTest(point);
    // Lets a drag also start in the gaps between children.
    return !hit && acceptsTouchAt(point) && _box.contains(point) ? this : hit;
}

void Scroller::onTouch(const Touch& touch)
{
    if (touch.phase == TouchPhase::Began) {
        grab(touch.position);
    } else if (touch.phase == TouchPhase::Moved) {
        follow(touch);
    } else if (std::exchange(_grip, Grip::None) != Grip::None) {
        _horizontal.release();
        _vertical.release();
    }
}

void Scroller::onFrame(Seconds passed)
{
    // Compares counts only, so a child that is resized needs a call to validate() to be arranged
    // again.
    if (_content->numChildren() != _arrangedChildren) {
        validate();
    }
    _horizontal.step(passed);
    _vertical.step(passed);
    showPosition();
    // Waits for the glide or spring-back after a release, so SCROLL_COMPLETE finds the content at
    // rest.
    if (_grip == Grip::None && !_horizontal.moving() && !_vertical.moving()) {
        setPlayerScrolling(false);
    }
}

void Scroller::grab(Point position)
{
    _grip = Grip::Touching;
    _gripStart = position;

    // Laying out now would take a row that has shrunk under the finger for a smaller row.
    updateRange();
    _horizontal.grab();
    _vertical.grab();

    // A touch that catches gliding content is not meant for whatever happens to pass under it.
    if (_playerScrolling) {
        takeTouch();
    }
}

void Scroller::follow(const Touch& touch)
{
    // Measured from where the touch began, and only in directions that can scroll: 20 sideways and
    // 5 down is still a tap if only the vertical axis has a range.
    if (_grip == Grip::Touching && scrollableWay(_gripStart, touch.position).length() >= DRAG_THRESHOLD) {
        takeTouch();
    }
    if (_grip == Grip::Dragging) {
        // Takes just the latest step: a finger that went to 5 and then to 9 drags by 4.
        const Point way = scrollableWay(touch.previousPosition, touch.position);
        _horizontal.drag(-way.x);
        _vertical.drag(-way.y);
        showPosition();
    }
}

void Scroller::takeTouch()
{
    _grip = Grip::Dragging;
    Stage::current().captureTouch(*this);
    setPlayerScrolling(true);
}

void Scroller::showPosition()
{
    _content->setPosition(scrollPosition() * -1);
}

void Scroller::setPlayerScrolling(bool scrolling)
{
    if (std::exchange(_playerScrolling, scrolling) != scrolling) {
        dispatchEvent(scrolling ? SCROLL_START : SCROLL_COMPLETE);
    }
}

Point Scroller::scrollableWay(Point from, Point to) const
{
    const Point way = globalToLocal(to) - globalToLocal(from);
    return {_scrollsHorizontally && _horizontal.maximum() > 0 ? way.x : 0,
            _scrollsVertically && _vertical.maximum() > 0 ? way.y : 0};
}

}
