/*
 * Switches one bulb animation between an unlit, a lit and a flashing clip for the seat it is
 * given, while its owner places, turns and fades the sprite and calls for each clip as the round
 * goes on.
 */
#pragma once

#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "games/trellion/spriter/Animation.hpp"

namespace reelhaven {

/// The arrow of bulbs between an edge winner's seat and the segment that it wins.
class BonusArrow final : public engine::Sprite {
public:
    explicit BonusArrow(std::size_t seatNumber)
        : _seatNumber(seatNumber)
    {
        setName("arrow" + std::to_string(seatNumber));
        playBulbsOffAnimation();
    }

    std::size_t seatNumber() const { return _seatNumber; }

    void playBulbsOffAnimation() { play("arrow", false); }
    void playBulbsOnAnimation() { play("arrow_lit", false); }
    void playBulbsFlashAnimation() { play("arrow_flash", true); }

private:
    void play(std::string_view name, bool looping)
    {
        // Set at each call, since the flash repeats and the other two clips play once.
        _animation->setLooping(looping);
        _animation->playByName(name);
    }

    std::size_t _seatNumber;
    AnimationPtr _animation = add<Animation>(RHGameAssets::BONUS_ARROW);
};

}
