/*
 * Stacks the rows from the top down, so the height to scroll is the sum of theirs.
 */
#include "engine/controls/List.hpp"

namespace engine {

std::optional<Point> List::arrangeContent()
{
    double top = 0;
    for (const NodePtr& row : content().children()) {
        const Rectangle bounds = row->bounds();
        row->setY(row->y() + top - bounds.y);
        top += bounds.height;
    }
    return Point{box().width, top};
}

}
