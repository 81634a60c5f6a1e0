/*
 * Keeps an ordered list of child nodes and carries painting, hit tests, bounds and stage changes
 * down to them. The list shares ownership of the children, while each child points back through a
 * plain `_parent`; the two change together, and childIndex relies on that. Adding and removing end
 * in followParentOntoStage, which may run listeners that change the tree, so loops that can set
 * them off walk a copy of the list.
 */
#include "engine/display/Sprite.hpp"

#include "engine/core/Loop.hpp"
#include "engine/display/Painter.hpp"

#include <algorithm>
#include <ranges>

namespace engine {

Sprite::~Sprite()
{
    lifetime().end();
    // A child that is also held elsewhere outlives this sprite, and would be left pointing to a
    // dead parent.
    for (const NodePtr& child : _children) {
        child->_parent = nullptr;
    }
}

void Sprite::addChildAt(NodePtr child, std::size_t index)
{
    if (!child) {
        return;
    }
    // A child that is already here only changes its place, and does not leave the stage and come
    // back.
    if (child->_parent == this) {
        setChildIndex(*child, index);
        return;
    }
    // The walk starts at this sprite, so adding it to itself fails as well. A loop in the tree
    // would make every walk through it endless.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == child.get()) {
            throw Error("A node cannot be put inside itself");
        }
    }

    // Leaving the stage runs listeners, which may dispose the node or find it another parent.
    child->removeFromParent();
    if (child->_parent || child->disposed()) {
        return;
    }
    child->_parent = this;
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size())), child);
    child->followParentOntoStage();
}

void Sprite::removeChild(Node& child)
{
    if (const auto index = childIndex(child)) {
        // The child may be removing itself, and this may be the last reference to it.
        Loop::current().releaseLater(std::move(_children[*index]));
        _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(*index));
        // Cleared before the call below, so that the child finds itself without a parent and
        // leaves the stage.
        child._parent = nullptr;
        child.followParentOntoStage();
    }
}

// Children leave from the top down, so that each leaves from the end of the list and none of the others moves: a
// text of many letters goes in a time of its length, and not of its square.
void Sprite::removeChildren()
{
    const std::vector<NodePtr> leaving = _children;
    for (const NodePtr& child : std::views::reverse(leaving)) {
        removeChild(*child);
    }
}

void Sprite::disposeChildren()
{
    const std::vector<NodePtr> leaving = _children;
    for (const NodePtr& child : std::views::reverse(leaving)) {
        // Disposing one child may run code that takes another one away, which then is no longer
        // this sprite's to dispose.
        if (child->_parent == this) {
            child->dispose();
        }
    }
}

NodePtr Sprite::childAt(std::size_t index) const
{
    return index < _children.size() ? _children[index] : nullptr;
}

NodePtr Sprite::childByName(std::string_view name) const
{
    const auto found = std::ranges::find(_children, name, &Node::name);
    return found == _children.end() ? nullptr : *found;
}

std::optional<std::size_t> Sprite::childIndex(const Node& child) const
{
    if (child._parent != this) {
        return std::nullopt;
    }
    // From the top, where children are most often taken from.
    const auto found = std::ranges::find(std::views::reverse(_children), &child, &NodePtr::get);
    // A reverse iterator counts from the end: for the topmost of three children the distance is 3,
    // and the index 2.
    return static_cast<std::size_t>(std::distance(found, _children.rend())) - 1;
}

void Sprite::setChildIndex(Node& child, std::size_t index)
{
    if (const auto current = childIndex(child)) {
        const auto from = _children.begin() + static_cast<std::ptrdiff_t>(*current);
        const auto to = _children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size() - 1));
        // The children in between move by one and keep their order: in A B C D, moving A to 2
        // gives B C A D, and moving D to 1 gives A D B C.
        from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    }
}

void Sprite::swapChildren(const Node& a, const Node& b)
{
    const auto first = childIndex(a);
    const auto second = childIndex(b);
    if (first && second) {
        std::swap(_children[*first], _children[*second]);
    }
}

void Sprite::sortChildren(const std::function<bool(const Node&, const Node&)>& comesBefore)
{
    std::ranges::stable_sort(_children, [&](const NodePtr& a, const NodePtr& b) { return comesBefore(*a, *b); });
}

bool Sprite::contains(const Node& node) const
{
    return &node == this || (node._parent && contains(*node._parent));
}

void Sprite::setColorFilter(const std::optional<ColorMatrix>& matrix)
{
    _colorFilter = matrix ? std::make_unique<ColorMatrix>(*matrix) : nullptr;
}

Rectangle Sprite::boundsUnder(const Matrix& matrix) const
{
    std::optional<Rectangle> all;
    for (const NodePtr& child : _children) {
        // Each child measures itself under the combined matrix, which fits closer than turning a
        // finished box.
        const Rectangle own = child->boundsUnder(matrix * child->transform());
        all = all ? all->united(own) : own;
    }
    // Without children the result is an empty rectangle at the place of the sprite's origin.
    return all.value_or(Rectangle{matrix.tx, matrix.ty});
}

Node* Sprite::hitTest(Point point)
{
    if (!acceptsTouchAt(point)) {
        return nullptr;
    }
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        // The point is taken into the child's own coordinates. A child scaled to nothing has no
        // inverse and cannot be hit.
        if (const auto inverse = (*child)->transform().inverted()) {
            if (Node* hit = (*child)->hitTest(inverse->apply(point))) {
                return hit;
            }
        }
    }
    return nullptr;
}

void Sprite::paintContent(Painter& painter, const Placement& placement) const
{
    const Painter::FilterScope filtered(painter, _colorFilter.get());
    for (const NodePtr& child : _children) {
        child->paint(painter, placement);
    }
}

void Sprite::followParentOntoStage()
{
    const bool wasOnStage = onStage();
    // Listeners may drop the last other reference to this sprite, and the loop below still needs
    // it.
    const NodePtr self = weak_from_this().lock();
    Node::followParentOntoStage();
    if (onStage() != wasOnStage) {
        for (const NodePtr& child : std::vector(_children)) {
            child->followParentOntoStage();
        }
    }
}

}
