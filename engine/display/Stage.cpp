/*
 * Leads one touch at a time through the display tree, and paints the tree into a draw list.
 * beginTouch stores the path from the node that was hit up to the root, and the later phases
 * follow that path wherever the point has moved, until the touch ends or is cancelled. The path
 * holds weak references, so nodes that are gone by then are left out.
 */
#include "engine/display/Stage.hpp"

#include "engine/core/Loop.hpp"
#include "engine/display/Painter.hpp"

#include <algorithm>

namespace engine {

Stage::Stage(int width, int height, Gpu& gpu, SystemFont& systemFont, Keyboard& keyboard)
    : _width(width)
    , _height(height)
    , _gpu(gpu)
    , _systemFont(systemFont)
    , _keyboard(keyboard)
    , _painter(std::make_unique<Painter>())
{
    // The root has no parent to follow onto the stage, so the flags are set directly.
    _root->_onStage = _content->_onStage = _overlay->_onStage = true;
}

Stage::~Stage()
{
    _root->dispose();
    // The nodes hold textures, which must not outlive the GPU.
    Loop::current().releaseObjects();
}

Node& Stage::nodeAt(Point point) const
{
    Node* hit = _root->hitTest(point);
    return hit ? *hit : *_root;
}

void Stage::beginTouch(Point point)
{
    cancelTouch();
    for (Node* node = &nodeAt(point); node; node = node->parent()) {
        _touchPath.push_back(node->weak_from_this());
    }
    _touchPosition = point;
    sendTouch(_touchPath, TouchPhase::Began, point);
}

void Stage::moveTouch(Point point)
{
    sendTouch(_touchPath, TouchPhase::Moved, point);
}

void Stage::endTouch(Point point)
{
    // The path is emptied before the listeners run, so one that begins or cancels a touch finds
    // none running.
    sendTouch(std::exchange(_touchPath, {}), TouchPhase::Ended, point);
}

void Stage::cancelTouch()
{
    sendTouch(std::exchange(_touchPath, {}), TouchPhase::Cancelled, _touchPosition);
}

void Stage::captureTouch(const Node& captor)
{
    const auto position =
        std::ranges::find_if(_touchPath, [&](const std::weak_ptr<Node>& node) { return node.lock().get() == &captor; });
    if (position != _touchPath.end()) {
        // With a path of label, button, list and root, a capture by the list cancels label and
        // button and leaves list and root. A captor outside the path changes nothing.
        TouchPath below(_touchPath.begin(), position);
        _touchPath.erase(_touchPath.begin(), position);
        sendTouch(std::move(below), TouchPhase::Cancelled, _touchPosition);
    }
}

const DrawList& Stage::paint()
{
    _painter->begin(_width, _height, _fieldOfView);
    _root->paint(*_painter, {});
    return _painter->frame();
}

void Stage::sendTouch(TouchPath path, TouchPhase phase, Point point)
{
    std::vector<NodePtr> nodes;
    for (const auto& weak : path) {
        if (NodePtr node = weak.lock()) {
            nodes.push_back(std::move(node));
        }
    }
    if (nodes.empty()) {
        return;
    }

    // The exchange passes on the previous position and stores the new one for the next event.
    const Touch touch{phase, point, std::exchange(_touchPosition, point)};
    Event<Touch> event{{TOUCH.name, typeid(Touch), *nodes.front()}, touch};
    for (const NodePtr& node : nodes) {
        if (!event.propagationStopped) {
            event.currentTarget = node.get();
            node->callListeners(event);
        }
    }
}

}
