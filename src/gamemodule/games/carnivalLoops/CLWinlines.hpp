#pragma once

#include "gamemodule/games/common/ScatterFlightWinlines.hpp"

namespace reelhaven {

/// The presenter of Carnival Loops: only the plain wheel flies.
class CLWinlines final : public ScatterFlightWinlines {
public:
    using ScatterFlightWinlines::ScatterFlightWinlines;

private:
    void setUp() override
    {
        ScatterFlightWinlines::setUp();
        _scatterSymbols = {"rh"};
    }
};

}
