#pragma once

#include "games/slots/config/IGameConfig.hpp"

#include <optional>

namespace reelhaven {

/// How a winning symbol plays.
struct WinAnimation {
    engine::Seconds animationDelay{};
    double animationSpeed = 1;

    /// The tint and the size of the effect behind the symbol.
    std::optional<engine::Color> fxColour;
    double fxScale = 1;
};

/// One symbol on a reel.
class ISlotsSymbol {
public:
    virtual ~ISlotsSymbol() = default;

    virtual const std::string& symbolName() const = 0;
    virtual void playIdleAnimation() = 0;
    virtual void playWinAnimation(const WinAnimation& win) = 0;
};

/// The symbols in the window, by reel and then by row from the top. It is good only for the call that it is given to.
using SymbolMatrix = PerReel<std::array<ISlotsSymbol*, ROW_COUNT>>;

}
