#pragma once

#include "games/trellion/components/AnimatedButton.hpp"

namespace reelhaven {

class GFBall;

/// One of the six slots: first something to pick, then the place where a ball lands. Its position is its middle.
class GFSelectionPanelButton final : public AnimatedButton {
public:
    /// The player has picked the slot of this index.
    static constexpr engine::EventType<std::size_t> SELECTED{"SELECTED", engine::Bubbles::Yes};

    static constexpr std::string_view IDLE = "idle";
    static constexpr std::string_view SELECT = "select";
    static constexpr std::string_view LOCKED = "locked_in";
    static constexpr std::string_view PICK_ME = "pick_me";

    GFSelectionPanelButton(double size, std::size_t index);

    std::size_t index() const { return _index; }

    /// A selected slot is disabled, and one that is not is enabled.
    bool selected() const { return _selected; }
    void setSelected(bool selected);
    void setIdle();
    void setLucky(bool lucky);

    /// Null while the slot is empty.
    const std::shared_ptr<GFBall>& randomBall() const { return _randomBall; }
    void setRandomBall(std::shared_ptr<GFBall> ball);

private:
    void setUp() override;
    void flash(engine::Color tint);

    std::size_t _index;
    bool _selected = false;
    std::shared_ptr<GFBall> _randomBall;
};

}
