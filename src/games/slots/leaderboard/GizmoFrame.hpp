#pragma once

#include "engine/display/Sprite.hpp"

#include <string_view>

namespace reelhaven {

class Animation;

/// The ring and name plate of a gizmo, about the origin. Its look tells who has the seat.
class GizmoFrame final : public engine::Sprite {
public:
    enum Type { TYPE_EMPTY, TYPE_TAKEN, TYPE_ME, TYPE_FRIEND, TYPE_STARPLAYER, TYPE_STARPLAYER_ME };

    GizmoFrame(std::string_view frameAnimation, std::string_view starPlayerAnimation, std::string_view fxAnimation);

    Type type() const { return _type; }
    /// Plays the look from its start, also if it is the same.
    void updateFrame(Type type);
    /// Holds a star player's look on its first picture.
    void stopStarPlayerAnimation();
    void play20ScattersCollectedAnimation();

    /// The glow and the sparks around the ring take no touches.
    Node* hitTest(engine::Point point) override;

private:
    bool isStar() const { return _type >= TYPE_STARPLAYER; }

    Type _type = TYPE_EMPTY;
    std::shared_ptr<Animation> _frame;
    std::shared_ptr<Animation> _star;
    std::shared_ptr<Animation> _effect;
    engine::Handle _effectEnd;
};

}
