/*
 * Finds nodes in the stage's tree by name, and tells what a player could see or touch of them.
 * Searches go down the tree with `walk`, and questions about a single node go up through its
 * ancestors with `nearest`, since a hidden or masked ancestor affects all below it. Whether a
 * touch arrives is settled by asking the stage what lies at a point.
 */
#include "tests/support/NodeSearch.hpp"

#include "engine/core/Text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace testing_support {

using namespace engine;

namespace {

/// Where a node is tried, as shares of its width and height.
constexpr std::array TOUCH_SHARES{0.5, 0.3, 0.7, 0.1, 0.9};

// Whether a walk enters nodes that hide themselves or passes over them with all their children.
enum class Hidden { Visit, Skip };

// Looks at the node's own values alone. Callers cover the ancestors, by walking down or climbing
// up.
bool hidesItself(const Node& node)
{
    return !node.visible() || node.alpha() == 0 || node.scaleX() == 0 || node.scaleY() == 0;
}

// Visits a parent before its children, and the children in their order.
void walk(Node& node, Hidden hidden, const std::function<void(Node&)>& visit)
{
    if (hidden == Hidden::Skip && hidesItself(node)) {
        return;
    }
    visit(node);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        for (const NodePtr& child : sprite->children()) {
            walk(*child, hidden, visit);
        }
    }
}

/// The node itself or its nearest ancestor that passes the test.
const Node* nearest(const Node& start, const std::function<bool(const Node&)>& test)
{
    const Node* node = &start;
    while (node && !test(*node)) {
        node = node->parent();
    }
    return node;
}

// Matches the names from the innermost outwards, and lets other ancestors lie between. For "a/b/x"
// it climbs from x to the nearest "b", and from there to an "a" further out. With no outer names
// it is true at once.
bool liesBelow(const Node& node, const std::vector<std::string>& outerNames)
{
    auto wanted = outerNames.rbegin();
    for (const Node* outer = node.parent(); outer && wanted != outerNames.rend(); outer = outer->parent()) {
        wanted += outer->name() == *wanted ? 1 : 0;
    }
    return wanted == outerNames.rend();
}

/// The node's bounds on the stage, less what the stage's edges and rectangular masks cut off.
Rectangle areaOf(const Stage& stage, const Node& node)
{
    Rectangle area = node.globalBounds().intersected(
        {0, 0, static_cast<double>(stage.width()), static_cast<double>(stage.height())});
    // Starts at the node itself, so its own mask cuts too.
    for (const Node* outer = &node; outer; outer = outer->parent()) {
        if (const auto* mask = std::get_if<Rectangle>(&outer->mask())) {
            area = area.intersected(outer->globalTransform().apply(*mask));
        }
    }
    return area;
}

bool isEmpty(const Rectangle& area)
{
    // Put as a negation so that a width or height that is not a number also counts as empty.
    return !(area.width > 0 && area.height > 0);
}

std::string describe(const Node& node)
{
    std::string path = node.name().empty() ? "(unnamed)" : node.name();
    for (const Node* outer = node.parent(); outer; outer = outer->parent()) {
        // Unnamed ancestors are left out of the path.
        path.insert(0, outer->name().empty() ? "" : outer->name() + "/");
    }
    return path;
}

}

std::vector<Node*> nodesAt(const Stage& stage, std::string_view path)
{
    std::vector<std::string> outerNames = split(path, "/");
    const std::string name = outerNames.back();
    outerNames.pop_back();

    std::vector<Node*> found;
    // Hidden nodes are found as well, so that `whyUntouchable` can say what hides them.
    walk(stage.root(), Hidden::Visit, [&](Node& node) {
        if (node.name() == name && liesBelow(node, outerNames)) {
            found.push_back(&node);
        }
    });
    // Turns the order of the walk round: later siblings come before earlier ones, and children
    // before their parents.
    std::ranges::reverse(found);
    return found;
}

bool isShown(const Stage& stage, const Node& node)
{
    return node.onStage() && !nearest(node, hidesItself) && !isEmpty(areaOf(stage, node));
}

std::optional<Point> touchPointOf(const Stage& stage, const Node& node)
{
    const Rectangle area = areaOf(stage, node);
    if (isEmpty(area)) {
        return std::nullopt;
    }
    for (const double down : TOUCH_SHARES) {
        for (const double across : TOUCH_SHARES) {
            const Point point{area.x + area.width * across, area.y + area.height * down};
            // A hit on a descendant counts, as the climb from it reaches the node. In an area of
            // 100 by 40 at the origin the tries go (50, 20), (30, 20), (70, 20) and so on, then to
            // the next height at (50, 12), 25 at most.
            if (nearest(stage.nodeAt(point), [&](const Node& hit) { return &hit == &node; })) {
                return point;
            }
        }
    }
    return std::nullopt;
}

// Meant for a node that has no touch point. The causes are tried in turn, and the last answer,
// that something else takes the touch, holds for the centre of the area only.
std::string whyUntouchable(const Stage& stage, const Node& node)
{
    if (const Node* hidden = nearest(node, [](const Node& outer) { return !outer.visible(); })) {
        return describe(*hidden) + " is not visible";
    }
    if (const Node* deaf = nearest(node, [](const Node& outer) { return !outer.touchable(); })) {
        return describe(*deaf) + " is not touchable";
    }
    const Rectangle area = areaOf(stage, node);
    if (isEmpty(area)) {
        const Rectangle bounds = node.globalBounds();
        return fmt::format("{} is off the stage, masked away or empty ({:.0f} by {:.0f} at {:.0f}, {:.0f})",
                           describe(node), bounds.width, bounds.height, bounds.x, bounds.y);
    }
    return fmt::format("a touch on {} goes to {}", describe(node), describe(stage.nodeAt(area.center())));
}

std::vector<std::string> textsIn(const Stage& stage, Node& node)
{
    std::vector<std::string> texts;
    walk(node, Hidden::Skip, [&](const Node& inner) {
        // The walk has passed over hidden nodes from `node` downwards, but `isShown` also catches
        // hidden ancestors above it, and texts that are masked away or off the stage.
        if (std::string text = inner.shownText(); !text.empty() && isShown(stage, inner)) {
            texts.push_back(std::move(text));
        }
    });
    return texts;
}

std::vector<Node*> tappableButtonsIn(const Stage& stage, Node& node)
{
    std::vector<Node*> buttons;
    walk(node, Hidden::Skip, [&](Node& inner) {
        // A button that is covered at all the points tried is left out.
        if (inner.hasEventListener(TRIGGERED) && touchPointOf(stage, inner)) {
            buttons.push_back(&inner);
        }
    });
    return buttons;
}

std::vector<std::string> shownNames(const Stage& stage)
{
    std::set<std::string> names;
    // The set sorts the names and keeps each once. Masks and the stage's edges are not considered
    // here, so a name may belong to a node outside the picture.
    walk(stage.root(), Hidden::Skip, [&](const Node& node) { names.insert(node.name()); });
    names.erase("");
    return {names.begin(), names.end()};
}

}
