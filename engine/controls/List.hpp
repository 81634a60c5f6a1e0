#pragma once

#include "engine/controls/Scroller.hpp"

namespace engine {

/// A scroller whose content is rows, one below the other.
class List : public Scroller {
public:
    using Scroller::Scroller;

protected:
    std::optional<Point> arrangeContent() override;
};

}
