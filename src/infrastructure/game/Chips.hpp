#pragma once

namespace reelhaven {

/// The most chips that an amount from the server may come to: a balance, a stake, a win or a bonus bank. It is far
/// beyond what play can gather, and small enough that a 64-bit real still holds it to the tenth of a chip that the
/// bonus bank shows. A larger amount is damage.
inline constexpr double MOST_CHIPS = 1e14;

}
