#pragma once

#include "games/slots/reels/ISlotsSymbol.hpp"
#include "games/trellion/spriter/Animation.hpp"

namespace reelhaven {

/// A symbol that falls into its cell and, at the next spin, out of it. Its origin is its middle.
class ReelSymbolWithDropEffect final : public engine::Sprite, public ISlotsSymbol {
public:
    static constexpr engine::Seconds GUMMY_DROP_IN_TIME{0.25};
    static constexpr engine::Seconds DROP_OUT_TIME{0.35};
    static constexpr double DROP_DISTANCE = 450;

    /// The reel set's layers, which share their origin and outlive the symbol.
    struct Layers {
        /// Where the symbols rest and fall. It may be left out.
        engine::Sprite* background = nullptr;
        engine::Sprite& effects;

        /// Where a symbol rises to for its win.
        engine::Sprite& winEffects;
    };

    /// The drop index numbers the cells in reading order. The empty name is a blank.
    ReelSymbolWithDropEffect(std::size_t dropIndex, const Layers& layers, std::string animationName,
                             engine::Point settledPosition);

    void dropIn(engine::Seconds delay);
    void prepareToDrop();

    /// The symbol disposes of itself when it has fallen.
    void dropOut(engine::Seconds delay);

    const std::string& symbolName() const override { return _animationName; }
    void playIdleAnimation() override;
    void playWinAnimation(const WinAnimation& win) override;
    void playDoubleWinAnimation(double animationSpeed = 1);
    bool isBonusSymbol() const;

private:
    enum Clip : std::size_t {
        ANIMATION_IDLE,
        ANIMATION_DROP,
        ANIMATION_WIN,
        ANIMATION_PREPARE_DROP,
        ANIMATION_DOUBLE_WIN,
    };
    enum class State { IDLE, PREPARE_DROP, DROP, WIN_ANIMATION };

    void play(Clip clip);
    void rise(Clip clip, double speed);
    void swell(engine::Seconds shrinkAfter, engine::Seconds idleAfter);

    Layers _layers;
    std::string _animationName;
    engine::Point _settledPosition;
    State _state = State::IDLE;
    AnimationPtr _animation = add<Animation>(_animationName);
    AnimationPtr _winEffect;
    engine::ChildLifetime _swell{lifetime()};
};

}
