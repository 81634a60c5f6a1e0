#pragma once

#include "gamemodule/games/gummyFall/bonusgame/GFSelectionPanelButton.hpp"

#include <set>

namespace reelhaven {

class GFSelectionPanelArrow;
class GFSelectionPanelTimer;

/// The row of lucky slots under the ball machine, with the arrow and the countdown of the selection.
class GFSelectionPanel final : public engine::Sprite {
public:
    static constexpr std::size_t BUTTON_COUNT = 6;
    static constexpr double BUTTON_WIDTH = 60;

    explicit GFSelectionPanel(double width = 800);

    /// Opens the selection for this many seconds.
    void init(int remainingTime);
    void setSpectator(bool spectator);
    void showCounter();
    int selectedButtons() const;
    void stopArrow();

    /// Closes the selection.
    void onTimesOver();

    /// Shows the picks that the server has kept, in place of the player's own.
    void setLuckyPositions(const std::set<std::size_t>& slots);

    /// Null when all hold a ball.
    GFSelectionPanelButton* getFirstFreeSlot() const;

private:
    void moveArrow();
    void pointAt(const GFSelectionPanelButton& button);

    std::array<std::shared_ptr<GFSelectionPanelButton>, BUTTON_COUNT> _buttons;
    std::shared_ptr<GFSelectionPanelTimer> _timer;
    std::shared_ptr<GFSelectionPanelArrow> _arrow;
};

}
