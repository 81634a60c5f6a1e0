/*
 * Lays the children out in a row if a layout is set; otherwise the scroll range comes from the
 * content's own bounds.
 */
#include "engine/controls/ScrollContainer.hpp"

namespace engine {

void ScrollContainer::setLayout(const HorizontalLayout& layout)
{
    _layout = layout;
    validate();
}

std::optional<Point> ScrollContainer::arrangeContent()
{
    if (!_layout) {
        return std::nullopt;
    }
    double left = _layout->paddingLeft;
    for (const NodePtr& child : content().children()) {
        const Rectangle bounds = child->bounds();
        const double top = (box().height - bounds.height) * shareOf(_layout->verticalAlign);
        // Shifts by the difference in bounds, since a child may draw away from its own origin.
        child->setPosition(child->position() + Point{left - bounds.x, top - bounds.y});
        left += bounds.width + _layout->gap;
    }
    return Point{left - _layout->gap + _layout->paddingRight, box().height};
}

}
