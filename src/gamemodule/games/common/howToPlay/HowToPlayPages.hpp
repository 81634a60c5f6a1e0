#pragma once

#include "engine/display/Color.hpp"
#include "engine/display/Sprite.hpp"

#include <functional>
#include <vector>

// The contents of the how-to-play popup, in design units from the middle of the screen.
namespace reelhaven {

class ButtonOrvane;
class ITableProperties;
struct HowToPlayStyle;
struct IGameConfig;

/// The middle of the nine-slice rims that lie over the boxes.
inline constexpr engine::Rectangle RIM_GRID{14, 30, 4, 4};

/// Built once, and shown as often as its tab is tapped.
struct HowToPlayPage {
    std::vector<engine::SpritePtr> rows;
    double firstRowY = 0;
    double rowHeight = 0;
    /// Run at every showing, with a lifetime that is called off at the next.
    std::vector<std::function<void(engine::Lifetime&)>> showSteps;
};

/// The symbols from the most valuable down, with the scatter symbol last.
HowToPlayPage makePayTablePage(const ITableProperties& properties, const IGameConfig& config,
                               const HowToPlayStyle& style);
HowToPlayPage makeWinLinesPage(const IGameConfig& config, const HowToPlayStyle& style);

/// A button whose look is a rounded box, drawn that far inside its edges.
std::shared_ptr<ButtonOrvane> addBoxButton(engine::Sprite& parent, const engine::Rectangle& area, double margin,
                                           engine::Color color);

}
