#pragma once

#include "engine/core/Ambient.hpp"
#include "engine/display/Sprite.hpp"

namespace engine {

class Gpu;
class SystemFont;
struct DrawList;
struct Keyboard;

/// The screen: the top of the display list, and where touches come in. It keeps the size that it was made with.
class Stage final : public Ambient<Stage> {
public:
    Stage(int width, int height, Gpu& gpu, SystemFont& systemFont, Keyboard& keyboard);
    ~Stage();

    int width() const { return _width; }
    int height() const { return _height; }

    /// Holds the two layers. Every touch bubbles up to it, also one that hits nothing.
    Sprite& root() const { return *_root; }

    /// The game, and what is drawn above it.
    Sprite& content() const { return *_content; }
    Sprite& overlay() const { return *_overlay; }

    Gpu& gpu() const { return _gpu; }
    SystemFont& systemFont() const { return _systemFont; }
    Keyboard& keyboard() const { return _keyboard; }

    /// The angle, in radians, under which tilted sprites are seen.
    void setFieldOfView(double angle) { _fieldOfView = angle; }

    /// The node that a touch at this point would begin on; the root if there is no other.
    Node& nodeAt(Point point) const;

    void beginTouch(Point point);
    void moveTouch(Point point);
    void endTouch(Point point);
    void cancelTouch();

    /// Cancels the running touch for the nodes below this one, so that a drag does not end as their tap.
    void captureTouch(const Node& captor);

    /// Walks the tree. The result holds until the next call or until the tree changes.
    const DrawList& paint();

private:
    using TouchPath = std::vector<std::weak_ptr<Node>>;

    void sendTouch(TouchPath path, TouchPhase phase, Point point);

    int _width;
    int _height;
    Gpu& _gpu;
    SystemFont& _systemFont;
    Keyboard& _keyboard;
    double _fieldOfView = 1;
    SpritePtr _root = make<Sprite>();
    SpritePtr _content = _root->add<Sprite>();
    SpritePtr _overlay = _root->add<Sprite>();
    std::unique_ptr<Painter> _painter;

    /// The node on which the running touch began, and the ancestors that it had then.
    TouchPath _touchPath;
    Point _touchPosition;
};

}
