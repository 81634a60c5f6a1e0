#pragma once

#include <cstdint>
#include <string>

namespace reelhaven {

/// One winning line of a settled spin.
struct WinningLineData {
    static constexpr const char* LOW = "L";
    static constexpr const char* MED = "M";
    static constexpr const char* BIG = "B";

    std::string type;

    /// Counted from 0.
    std::uint32_t lineNumber = 0;
    double amount = 0;
    std::uint32_t numSymbols = 0;
};

}
