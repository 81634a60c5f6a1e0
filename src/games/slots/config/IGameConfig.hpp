#pragma once

#include "engine/core/Clock.hpp"
#include "engine/display/Color.hpp"
#include "games/slots/data/ITableProperties.hpp"
#include "infrastructure/model/Enums.hpp"

#include <array>
#include <map>

namespace reelhaven {

inline constexpr std::size_t REEL_COUNT = 5;
inline constexpr std::size_t ROW_COUNT = 3;
inline constexpr std::size_t WINLINE_COUNT = 20;

template <typename T>
using PerReel = std::array<T, REEL_COUNT>;

/// One pay line, as a machine draws it.
struct WinLineData {
    /// Counted from 1.
    std::size_t index = 0;
    std::string texture;

    /// The row on each reel, 0 being the top one.
    PerReel<std::size_t> layout{};
    bool startsOnLeft = true;
    double thickness = 1;
};

/// The lines that every machine plays. The first ten are drawn from the left, the others from the right.
std::array<WinLineData, WINLINE_COUNT> makeWinlines(std::string_view textureFromLeft, std::string_view textureFromRight,
                                                    double thickness);

/// What the banner says about a kind of bonus wheel.
struct BonusWheelData {
    int winners = 0;
    int minMultiplier = 0;
    int maxMultiplier = 0;
};

/// A machine's symbols, lines, geometry and timings. It starts with the values that most machines share, for the
/// running stage, and a machine's constructor changes the rest. Lengths are in the reel set's own units.
struct IGameConfig {
    using Seconds = engine::Seconds;

    explicit IGameConfig(SlotFamilyEnum machine);
    virtual ~IGameConfig() = default;

    /// The reel set's scale over the stage's: the window fills the height between the panels, if the width allows.
    double reelsScaleFactor() const;

    /// In stage pixels: how far the reels lie right of the centre, and the room that is kept beside them.
    double reelsOffsetFromLeft() const;
    double reelsHorizontalOffset() const;

    engine::Color getWinlineFxAnimColour(std::size_t lineIndex) const;

    /// Empty for a code that names no symbol.
    std::string symbolName(std::int32_t code) const;

    /// The names along the current strip of a reel. A reel that the table has no strip for gets one blank.
    std::vector<std::string> symbolTape(std::size_t reel) const;

    double columnStep() const { return reelSymbolWidth + symbolHorizontalGap; }
    double rowStep() const { return reelSymbolHeight + symbolVerticalGap; }

    SlotFamilyEnum family;
    std::array<WinLineData, WINLINE_COUNT> winlines = makeWinlines("twizz_02", "twizz_01", 30);

    /// By symbol code. A name is that of the symbol's picture and, behind the prefix, of its animation file.
    std::vector<std::string> symbolNames;
    std::string animationPrefix;

    /// Those of the current phase, written by the spin controller.
    ReelSymbols reelStrips;

    std::size_t numberOfReels = REEL_COUNT;
    double reelsFrameWidth = 790;
    double reelsFrameHeight;
    double reelSymbolWidth = 150;
    double reelSymbolHeight = 110;
    double symbolHorizontalGap = 8;
    double symbolVerticalGap = 17;
    double topReelsMargin = 0;
    double leftReelsMargin = 0;

    /// The room above and below the window, and the allowance for its frame.
    double reelsVerticalOffset = 125;
    double reelsFrameVolume = 20;

    double spinUpDistance = 30;

    /// Per frame.
    double maxSpinSpeed = 70;
    PerReel<Seconds> startSpinDelays{Seconds(0), Seconds(0.2), Seconds(0.3), Seconds(0.4), Seconds(0.5)};

    /// The last reel must stop last, since its stop ends the spin.
    PerReel<Seconds> stopSpinDelays{Seconds(0), Seconds(0.3), Seconds(0.55), Seconds(0.8), Seconds(1)};
    PerReel<std::uint32_t> reelsNeutralStopPosition{0, 3, 3, 0, 0};
    Seconds stopAnimationTime{0.4};
    Seconds completeStopAnimationTime{1.2};
    std::size_t numberOfSymbolsInStopAnimation = 4;
    Seconds spinToLongWarningTime{10};

    /// The time over which the starts of a spin's winning lines are spread.
    Seconds winlineAnimationTimePhaseOne{1.6};
    Seconds winlineAnimationTimePhaseTwo{0.85};
    std::size_t winAnimationIndex = 3;
    std::string winlineFxAnimationName = "winline_symbol_fx";
    double winlineFxAnimationScale = 1;
    engine::Color winlineFxColourFromLeft = engine::WHITE;
    engine::Color winlineFxColourFromRight = engine::WHITE;

    /// How far a ribbon reaches beyond the window.
    double winlineOffset = 0;

    /// The size of the scatter symbols as they leave for the own gizmo.
    double reelsScale = 1.2;

    /// By wheel type.
    std::map<std::string, BonusWheelData> bonusWheelData;
};

}
