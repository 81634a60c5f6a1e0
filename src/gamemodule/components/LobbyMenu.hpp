#pragma once

#include "engine/display/Sprite.hpp"

#include <numbers>

namespace reelhaven {

class LobbyGameButton;

/// The lobby's carousel: the machines on a ring that the player turns, and that comes to rest with one at the front.
class LobbyMenu final : public engine::Sprite {
public:
    /// The height of the floor, which alone shows the reflections.
    static constexpr double MASK_HEIGHT = 260;
    static constexpr double RADIUS = 330;
    static constexpr double Y_OFFSET = 40;

    /// A button's depth, scale and alpha at the back and at the front.
    static constexpr double Y_MIN = -1;
    static constexpr double Y_MAX = 1;
    static constexpr double SCALE_MIN = 0.7;
    static constexpr double SCALE_MAX = 0.85;
    static constexpr double ALPHA_MIN = 0.3;
    static constexpr double ALPHA_MAX = 1;

    /// Carries the id of the button that was tapped.
    static constexpr engine::EventType<std::string> PLAY_GAME{"play_game"};

    /// The carousel centres itself on the background, whose touches turn it too.
    explicit LobbyMenu(Sprite& background);

    /// From the back to the front.
    Sprite& buttonLayer() const { return *_buttonLayer; }

    /// Setting the angle does not move the buttons by itself.
    double angle() const { return _angle; }
    void setAngle(double angle) { _angle = angle; }

private:
    void onTouch(const engine::Touch& touch);
    void grab(double x);
    void release(double x);
    void reposition();
    void restartSheenTimer();
    void playSheen();

    engine::SpritePtr _reflectionLayer = add<Sprite>();
    engine::SpritePtr _buttonLayer = add<Sprite>();
    std::vector<std::shared_ptr<LobbyGameButton>> _buttons;
    double _angle = std::numbers::pi / 2;

    /// Where the finger is on the stage, if there is one, and where it was in the last few frames.
    std::optional<double> _touchX;
    std::vector<double> _samples;
    engine::Handle _sampling;
    engine::Handle _snapping;
    engine::Handle _sheenTimer;
};

}
