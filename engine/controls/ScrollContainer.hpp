#pragma once

#include "engine/controls/Scroller.hpp"

namespace engine {

/// Nodes side by side, in their order.
struct HorizontalLayout {
    double gap = 0;
    double paddingLeft = 0;
    double paddingRight = 0;
    VAlign verticalAlign = VAlign::Top;
};

/// A scroller for any nodes. They stay where they are put, unless it has a layout.
class ScrollContainer : public Scroller {
public:
    using Scroller::Scroller;

    void setLayout(const HorizontalLayout& layout);

protected:
    std::optional<Point> arrangeContent() override;

private:
    std::optional<HorizontalLayout> _layout;
};

}
