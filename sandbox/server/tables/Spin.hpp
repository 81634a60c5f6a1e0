#pragma once

#include "sandbox/server/tables/Machine.hpp"

namespace sandbox {

/// For each reel, the strip position in the top row.
using Stops = std::array<std::size_t, REEL_COUNT>;

/// What five stops show and pay.
struct Spin {
    struct LineWin {
        std::size_t line;
        std::size_t length;

        /// In bets per line.
        int pay;
    };

    struct Scatter {
        std::size_t reel;
        std::size_t row;
        bool isDouble;
    };

    Stops stops{};

    /// Symbol codes by reel, then by row.
    std::array<std::array<int, ROW_COUNT>, REEL_COUNT> window{};
    std::vector<LineWin> wins;

    /// In reading order.
    std::vector<Scatter> scatters;

    static Spin at(const Stops& stops, const Strips& strips, const std::vector<Pay>& pays);

    /// In bets per line.
    int totalPay() const;
};

}
