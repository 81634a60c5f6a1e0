/*
 * Carries out what all nodes share: placing, painting, events and the end of their life. Setters
 * of position, scale, pivot and rotation only mark the matrix as stale, and `transform` rebuilds
 * it when it is next read. Painting multiplies matrix and alpha on the way down the tree, while
 * bubbling events climb from the target through its ancestors. `dispose` takes a node apart in a
 * fixed order and leaves its memory to the loop.
 */
#include "engine/display/Node.hpp"

#include "engine/core/Loop.hpp"
#include "engine/display/Painter.hpp"
#include "engine/display/Sprite.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// `constinit` has these ready before any code runs, so other static objects may use them whatever
// the order of initialisation.
constinit const Property Node::X = propertyOf<&Node::x, &Node::setX>;
constinit const Property Node::Y = propertyOf<&Node::y, &Node::setY>;
constinit const Property Node::SCALE_X = propertyOf<&Node::scaleX, &Node::setScaleX>;
constinit const Property Node::SCALE_Y = propertyOf<&Node::scaleY, &Node::setScaleY>;
constinit const Property Node::ROTATION = propertyOf<&Node::rotation, &Node::setRotation>;
constinit const Property Node::ALPHA = propertyOf<&Node::alpha, &Node::setAlpha>;
constinit const Property Node::WIDTH = propertyOf<&Node::width, &Node::setWidth>;
constinit const Property Node::HEIGHT = propertyOf<&Node::height, &Node::setHeight>;
constinit const Property Node::PIVOT_X = propertyOf<&Node::pivotX, &Node::setPivotX>;
constinit const Property Node::PIVOT_Y = propertyOf<&Node::pivotY, &Node::setPivotY>;
constinit const std::array<Property, 2> Node::SCALE{propertyOf<&Node::scaleX, &Node::setScaleX>,
                                                    propertyOf<&Node::scaleY, &Node::setScaleY>};

void Node::dispose()
{
    // The flag is set before anything else, so a second call from within `onDispose` or a listener
    // returns here.
    if (std::exchange(_disposed, true)) {
        return;
    }
    // The loop gets a reference first, because leaving the parent may drop the last other one
    // while this function is still running.
    Loop::current().releaseLater(weak_from_this().lock());
    guarded("disposing a node", [this] { onDispose(); });
    // Comes before the lifetime ends and the listeners go, so that they can still hear of the
    // removal.
    removeFromParent();
    lifetime().end();
    removeEventListeners();
    disposeChildren();
}

void Node::removeFromParent()
{
    if (_parent) {
        _parent->removeChild(*this);
    }
}

void Node::setPosition(double x, double y)
{
    _position = {x, y};
    invalidateTransform();
}

void Node::setScale(double scaleX, double scaleY)
{
    _scale = {scaleX, scaleY};
    invalidateTransform();
}

void Node::setPivot(double x, double y)
{
    _pivot = {x, y};
    invalidateTransform();
}

void Node::alignPivot(HAlign horizontal, VAlign vertical)
{
    // A box from -10 with a width of 100 gets its central pivot at -10 + 50 = 40. The position
    // stays as it is, so the picture shifts on screen.
    const Rectangle box = localBounds();
    setPivot(box.x + box.width * shareOf(horizontal), box.y + box.height * shareOf(vertical));
}

void Node::setRotation(double rotation)
{
    _rotation = rotation;
    invalidateTransform();
}

void Node::setAlpha(double alpha)
{
    // Written so that NaN, which fails the comparison, becomes 0 too.
    _alpha = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

void Node::setWidth(double width)
{
    // Measured at scale 1 first: a natural width of 80 set to 120 gives a scale of 1.5. An earlier
    // mirroring is lost, and a node with no width stays at scale 1.
    setScaleX(1);
    if (const double natural = this->width(); natural > 0) {
        setScaleX(width / natural);
    }
}

void Node::setHeight(double height)
{
    setScaleY(1);
    if (const double natural = this->height(); natural > 0) {
        setScaleY(height / natural);
    }
}

void Node::setSize(double width, double height)
{
    setWidth(width);
    setHeight(height);
}

const Matrix& Node::transform() const
{
    if (_transformIsStale) {
        _transform = computeTransform();
        _transformIsStale = false;
    }
    return _transform;
}

Matrix Node::globalTransform() const
{
    // Walks up to the topmost ancestor on each call; only the single steps are cached.
    return _parent ? _parent->globalTransform() * transform() : transform();
}

Point Node::globalToLocal(Point point) const
{
    const auto inverse = globalTransform().inverted();
    // A node scaled to nothing has no inverse. Its pivot is the answer then, as the point that
    // sits at the node's position.
    return inverse ? inverse->apply(point) : _pivot;
}

Node* Node::hitTest(Point point)
{
    return acceptsTouchAt(point) && localBounds().contains(point) ? this : nullptr;
}

void Node::paint(Painter& painter, const Placement& parentPlacement) const
{
    // Skips the children as well, and spares `paintContent` a scale of 0, by which an image with a
    // grid would divide.
    if (!_visible || _alpha == 0 || _scale.x == 0 || _scale.y == 0) {
        return;
    }
    const Placement placement{parentPlacement.matrix * transform(), parentPlacement.alpha * _alpha};
    if (std::holds_alternative<std::monostate>(_mask)) {
        paintContent(painter, placement);
    } else {
        // The scope has to last until the content is painted; the mask ends with this block.
        const Painter::MaskScope masked(painter, placement.matrix, _mask);
        paintContent(painter, placement);
    }
}

Matrix Node::computeTransform() const
{
    const double cosine = _rotation == 0 ? 1 : std::cos(_rotation);
    const double sine = _rotation == 0 ? 0 : std::sin(_rotation);
    Matrix matrix{_scale.x * cosine, _scale.x * sine, -_scale.y * sine, _scale.y * cosine};
    // The matrix has no translation yet, so this finds the one that brings the pivot to the
    // position. For position 100, pivot 10 and scale 2 it is 100 - 20 = 80, and the pivot lands at
    // 80 + 20.
    const Point offset = _position - matrix.apply(_pivot);
    matrix.tx = offset.x;
    matrix.ty = offset.y;
    return matrix;
}

bool Node::acceptsTouchAt(Point point) const
{
    // At most one of the two pointers is set. Without a mask both are null, and neither test
    // applies.
    const auto* rectangle = std::get_if<Rectangle>(&_mask);
    const auto* circle = std::get_if<Circle>(&_mask);
    return _visible && _touchable && (!rectangle || rectangle->contains(point)) && (!circle || circle->contains(point));
}

void Node::onListenerAdded(std::string_view name)
{
    // One connection to the frame loop serves all ENTER_FRAME listeners, and a node without any
    // costs the loop nothing.
    if (name != ENTER_FRAME.name || _frameHook.active()) {
        return;
    }
    _frameHook = Loop::current().framePhase.connect(lifetime(), [this](Seconds passed) {
        // Looked up at the next frame, when the listener that caused the connection is in the
        // list. After the last one has gone, the hook cancels itself here; off the stage it stays
        // but dispatches nothing.
        if (!hasEventListener(ENTER_FRAME)) {
            _frameHook.cancel();
        } else if (_onStage) {
            dispatchEvent(ENTER_FRAME, passed);
        }
    });
}

void Node::deliver(AnyEvent& event, Bubbles bubbles)
{
    // The way up is fixed first, so that a listener which removes its node does not cut it short.
    const NodePtr self = weak_from_this().lock();
    // The references keep the ancestors alive while listeners run, as `self` does for this node.
    std::vector<std::pair<Node*, NodePtr>> ancestors;
    for (Node* node = _parent; node && bubbles == Bubbles::Yes; node = node->_parent) {
        ancestors.emplace_back(node, node->weak_from_this().lock());
    }

    event.currentTarget = this;
    callListeners(event);
    for (const auto& [ancestor, held] : ancestors) {
        // Tested between nodes only: a listener that stops the event does not keep it from the
        // others on the same node.
        if (!event.propagationStopped) {
            event.currentTarget = ancestor;
            ancestor->callListeners(event);
        }
    }
}

void Node::followParentOntoStage()
{
    const bool onStage = _parent && _parent->_onStage;
    // The flag changes before the event goes out, so listeners read the new state. If nothing
    // changed, no event is sent.
    if (std::exchange(_onStage, onStage) != onStage) {
        dispatchEvent(onStage ? ADDED_TO_STAGE : REMOVED_FROM_STAGE);
    }
}

}
