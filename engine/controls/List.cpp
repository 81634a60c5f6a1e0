#include "engine/controls/List.hpp"

namespace engine {

Point List::arrangeContent()
{
    double top = 0;
    for (const NodePtr& row : content().children()) {
        const Rectangle bounds = row->bounds();
        row->setY(row->y() + top - bounds.y);
        top += bounds.height;
    }
    return {box().width, top};
}

}
