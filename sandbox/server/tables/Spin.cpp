/*
 * Turns five stops into the visible window, its scatter symbols and the best win on each line.
 */
#include "sandbox/server/tables/Spin.hpp"

namespace sandbox {
namespace {

constexpr std::size_t SHORTEST_WIN = 3;

/// The best of the runs from the left in which a wild stands for any paying symbol.
std::optional<Spin::LineWin> bestWin(const Spin& spin, std::size_t line, const std::vector<Pay>& pays)
{
    std::optional<Spin::LineWin> best;
    for (const Pay& pay : pays) {
        std::size_t length = 0;
        for (; length < REEL_COUNT; ++length) {
            const int symbol = spin.window[length][Machine::lines()[line][length]];
            if (symbol != pay.symbol && symbol != WILD) {
                break;
            }
        }
        // Amounts start at a run of three, so a run of four reads amounts[1]. A line of nothing
        // but wilds matches every pay and gets the highest; on a tie the earlier pay stays.
        if (length >= SHORTEST_WIN && (!best || pay.amounts[length - SHORTEST_WIN] > best->pay)) {
            best = {line, length, pay.amounts[length - SHORTEST_WIN]};
        }
    }
    return best;
}

}

Spin Spin::at(const Stops& stops, const Strips& strips, const std::vector<Pay>& pays)
{
    Spin spin{.stops = stops};
    for (std::size_t row = 0; row < ROW_COUNT; ++row) {
        for (std::size_t reel = 0; reel < REEL_COUNT; ++reel) {
            // The strip is a ring: with 30 symbols, stop 29 shows position 29 in row 0 and
            // position 0 in row 1.
            const int symbol = strips[reel][(stops[reel] + row) % strips[reel].size()];
            spin.window[reel][row] = symbol;
            if (symbol == SCATTER || symbol == DOUBLE_SCATTER) {
                spin.scatters.push_back({reel, row, symbol == DOUBLE_SCATTER});
            }
        }
    }
    for (std::size_t line = 0; line < LINE_COUNT; ++line) {
        if (const auto win = bestWin(spin, line, pays)) {
            spin.wins.push_back(*win);
        }
    }
    return spin;
}

int Spin::totalPay() const
{
    int total = 0;
    for (const LineWin& win : wins) {
        total += win.pay;
    }
    return total;
}

}
