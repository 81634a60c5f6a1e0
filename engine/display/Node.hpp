#pragma once

#include "engine/display/EventDispatcher.hpp"
#include "engine/tween/Property.hpp"

#include <array>
#include <memory>
#include <variant>

namespace engine {

class Painter;
class Sprite;

/// Where and how faintly a node is drawn, once all its ancestors have had their say.
struct Placement {
    Matrix matrix;
    double alpha = 1;
};

/// Anything on the display list. Nodes are made by `make` and held by their parent; one that has been taken off its
/// parent lives on for as long as somebody holds it.
class Node : public EventDispatcher, public std::enable_shared_from_this<Node> {
public:
    /// What a node is cut to, in its own coordinates.
    using Mask = std::variant<std::monostate, Rectangle, Circle>;

    /// For tweens.
    static const Property X, Y, SCALE_X, SCALE_Y, ROTATION, ALPHA, WIDTH, HEIGHT, PIVOT_X, PIVOT_Y;
    static const std::array<Property, 2> SCALE;

    /// Takes the node off its parent and ends its lifetime, with those of its descendants. It may be called twice and
    /// from the node's own callbacks: the memory stays until the frame is over.
    void dispose();
    bool disposed() const { return _disposed; }

    /// Finds the node among its parent's children, and in scenarios.
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    Sprite* parent() const { return _parent; }
    bool onStage() const { return _onStage; }
    void removeFromParent();

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { setPosition(x, _position.y); }
    void setY(double y) { setPosition(_position.x, y); }
    void setPosition(Point position) { setPosition(position.x, position.y); }
    void setPosition(double x, double y);

    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScaleX(double scale) { setScale(scale, _scale.y); }
    void setScaleY(double scale) { setScale(_scale.x, scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);

    /// The point of the node that sits at its position, and about which it scales and turns.
    double pivotX() const { return _pivot.x; }
    double pivotY() const { return _pivot.y; }
    void setPivotX(double x) { setPivot(x, _pivot.y); }
    void setPivotY(double y) { setPivot(_pivot.x, y); }
    void setPivot(double x, double y);
    void alignPivot(HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Center);

    /// Radians, clockwise. The angle is kept as given, however many turns it holds.
    double rotation() const { return _rotation; }
    void setRotation(double rotation);

    /// Held between 0 and 1. A node of alpha 0 is still touched.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);

    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }

    const Mask& mask() const { return _mask; }
    void setMask(const Mask& mask) { _mask = mask; }
    void clearMask() { _mask = {}; }

    /// The size of `bounds`. Writing it scales the node.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// In the parent's, the node's own and the stage's coordinates. Hidden children count; masks do not.
    Rectangle bounds() const { return boundsUnder(transform()); }
    Rectangle localBounds() const { return boundsUnder({}); }
    Rectangle globalBounds() const { return boundsUnder(globalTransform()); }
    virtual Rectangle boundsUnder(const Matrix& matrix) const = 0;

    /// From the node's coordinates to its parent's, and to those around its topmost ancestor.
    const Matrix& transform() const;
    Matrix globalTransform() const;
    Point localToGlobal(Point point) const { return globalTransform().apply(point); }
    Point globalToLocal(Point point) const;

    /// The topmost node that takes a touch at this point of the node's own coordinates, or null.
    virtual Node* hitTest(Point point);

    template <typename Data>
    void dispatchEvent(const EventType<Data>& type, const std::type_identity_t<Data>& data = {})
    {
        Event<Data> event{{type.name, typeid(Data), *this}, data};
        deliver(event, type.bubbles);
    }

    /// The text that this node itself shows, for those who cannot look at the picture.
    virtual std::string shownText() const { return {}; }

    void paint(Painter& painter, const Placement& parentPlacement) const;

protected:
    /// The second step of construction, where virtual calls work. An override calls its base's first.
    virtual void setUp() {}

    /// Runs once, at the start of `dispose`, while the node is still whole. An override calls its base's last.
    /// Callbacks end with the lifetime and children go with their parent, so few nodes need it.
    virtual void onDispose() {}

    virtual void paintContent(Painter& painter, const Placement& placement) const = 0;
    virtual Matrix computeTransform() const;
    void invalidateTransform() { _transformIsStale = true; }

    /// Whether the node is shown, touchable and not masked away at this point.
    bool acceptsTouchAt(Point point) const;

private:
    friend class Sprite;
    friend class Stage;
    template <typename T, typename... Args>
    friend std::shared_ptr<T> make(Args&&... args);

    void onListenerAdded(std::string_view name) override;
    void deliver(AnyEvent& event, Bubbles bubbles);

    /// Brings `onStage` in line with the parent's and tells the listeners.
    virtual void followParentOntoStage();
    virtual void disposeChildren() {}

    std::string _name;
    Sprite* _parent = nullptr;
    Point _position;
    Point _scale{1, 1};
    Point _pivot;
    double _rotation = 0;
    double _alpha = 1;
    Mask _mask;
    Handle _frameHook;
    mutable Matrix _transform;
    mutable bool _transformIsStale = true;
    bool _visible = true;
    bool _touchable = true;
    bool _onStage = false;
    bool _disposed = false;
};

using NodePtr = std::shared_ptr<Node>;

/// Constructs a node and runs its set-up step.
template <typename T, typename... Args>
std::shared_ptr<T> make(Args&&... args)
{
    std::shared_ptr<T> node(new T(std::forward<Args>(args)...));
    static_cast<Node&>(*node).setUp();
    return node;
}

/// A further reference to a node, of its own type.
template <typename T>
std::shared_ptr<T> share(T& node)
{
    return std::shared_ptr<T>(node.shared_from_this(), &node);
}

}
