#pragma once

#include "gamemodule/games/common/ScatterFlightWinlines.hpp"
#include "games/trellion/spriter/Animation.hpp"

namespace reelhaven {

/// The presenter of Lucky Dials: the plain wheel and the five kinds of wheel all fly, held by their middle.
class LDWinlines final : public ScatterFlightWinlines {
public:
    using ScatterFlightWinlines::ScatterFlightWinlines;

private:
    void anchorScatterSymbol(Animation& symbol) const override { symbol.alignPivot(); }
};

}
