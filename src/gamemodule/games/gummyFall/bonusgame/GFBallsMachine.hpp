#pragma once

#include "games/trellion/spriter/Animation.hpp"

namespace reelhaven {

class GFBall;

/// The glass sphere in which a fan blows the balls about. They are only for the eye: the drawn ones are others.
class GFBallsMachine final : public engine::Sprite {
public:
    GFBallsMachine();

    void fillWithBalls();
    void playPickAnimation();

    /// The machine's mouth, in its parent's coordinates.
    engine::Point holePosition() const;

private:
    void onEnterFrame(engine::Seconds passed);

    AnimationPtr _back;
    engine::SpritePtr _ballLayer;
    AnimationPtr _front;
    std::vector<std::shared_ptr<GFBall>> _balls;
};

}
