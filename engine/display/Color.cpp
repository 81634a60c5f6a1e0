/*
 * Builds a colour matrix, row by row, that moves red, green and blue away from or towards a
 * weighted grey and leaves alpha alone.
 */
#include "engine/display/Color.hpp"

namespace engine {

std::array<float, 20> saturationMatrix(float change)
{
    constexpr std::array LUMA{0.299F, 0.587F, 0.114F};
    constexpr std::size_t ROW = 5;

    std::array<float, 20> matrix{};
    for (std::size_t row = 0; row < LUMA.size(); ++row) {
        for (std::size_t column = 0; column < LUMA.size(); ++column) {
            // Each row sums to 1, so greys stay put: a change of 1 gives red the row 1.701,
            // -0.587, -0.114.
            matrix[row * ROW + column] = -change * LUMA[column] + (row == column ? 1 + change : 0);
        }
    }
    matrix[3 * ROW + 3] = 1;
    return matrix;
}

}
