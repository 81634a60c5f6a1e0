#pragma once

#include "engine/display/Node.hpp"

#include <vector>

namespace engine {

/// A node that holds others. They are drawn in order, so the last child is on top.
class Sprite : public Node {
public:
    ~Sprite() override;

    const std::vector<NodePtr>& children() const { return _children; }
    std::size_t numChildren() const { return _children.size(); }

    /// Makes a node and adds it on top.
    template <typename T, typename... Args>
    std::shared_ptr<T> add(Args&&... args)
    {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    /// Takes the node from its parent, if it has one, and puts it on top. A null or disposed node is left out.
    template <typename T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child)
    {
        addChildAt(child, _children.size());
        return child;
    }

    /// An index past the end means on top.
    void addChildAt(NodePtr child, std::size_t index);

    /// Does nothing for a node that is no child.
    void removeChild(Node& child);

    /// Both go from the top down, and take a time of the number of children.
    void removeChildren();
    void disposeChildren() final;

    /// Null where there is none.
    NodePtr childAt(std::size_t index) const;
    NodePtr childByName(std::string_view name) const;
    std::optional<std::size_t> childIndex(const Node& child) const;
    void setChildIndex(Node& child, std::size_t index);
    void swapChildren(const Node& a, const Node& b);

    /// Children of which neither comes before the other keep their order.
    void sortChildren(const std::function<bool(const Node&, const Node&)>& comesBefore);

    /// Whether the node is this one or lies anywhere below it.
    bool contains(const Node& node) const;

    /// Recolours everything that is drawn inside, see `saturationMatrix`. The innermost filter holds.
    void setColorFilter(const std::optional<std::array<float, 20>>& matrix);

    Rectangle boundsUnder(const Matrix& matrix) const override;
    Node* hitTest(Point point) override;

protected:
    void paintContent(Painter& painter, const Placement& placement) const override;

private:
    void followParentOntoStage() final;

    std::vector<NodePtr> _children;
    std::unique_ptr<std::array<float, 20>> _colorFilter;
};

using SpritePtr = std::shared_ptr<Sprite>;

}
