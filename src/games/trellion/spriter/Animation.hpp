#pragma once

#include "engine/display/Color.hpp"
#include "engine/display/Sprite.hpp"

namespace reelhaven {

class Child;
struct AnimationClip;

/// Plays the animations of one loaded file. It starts empty, moves only while it is on the stage, and stops for good
/// when it is taken off.
class Animation : public engine::Sprite {
public:
    explicit Animation(std::string_view fileName, double playSpeed = 1);

    static std::shared_ptr<Animation> getAnimation(std::string_view fileName, double playSpeed = 1);

    const std::string& fileName() const { return _fileName; }
    /// Whether the file was loaded when the player was made. A player keeps what it got, whatever is loaded later.
    bool hasData() const { return _clips != nullptr; }

    engine::Color color() const { return _color; }
    void setColor(engine::Color color);

    /// A negative speed runs backwards and never ends.
    double playSpeed() const { return _playSpeed; }
    void setPlaySpeed(double speed) { _playSpeed = speed; }

    void setLooping(bool looping) { _looping = looping; }

    /// An animation that the file lacks empties the player.
    void playByName(std::string_view animationName);
    void playByIndex(std::size_t index);

    /// The pose stays.
    void stop() { _advancing.cancel(); }
    bool playing() const { return _advancing.active(); }

    /// Calls the function once, when a play that does not loop ends. It replaces the one set before.
    void whenComplete(engine::Lifetime& owner, std::function<void()> onComplete);

    /// Puts the node in the place of the picture of every layer that shows the named region now.
    void overrideImage(const engine::NodePtr& replacement, std::string_view regionName);

protected:
    void onDispose() override;

private:
    /// The description names the animation that was asked for, for the log.
    void play(std::size_t index, const std::string& description);
    void onEnterFrame(engine::Seconds passed);
    void moveTo(double time);
    void show(double time);

    std::string _fileName;
    std::shared_ptr<const std::vector<AnimationClip>> _clips;
    std::vector<std::shared_ptr<Child>> _layers;
    double _time = 0;
    double _length = 0;
    double _playSpeed;
    bool _looping = false;
    engine::Color _color = engine::WHITE;
    std::function<void()> _onComplete;
    engine::Handle _advancing;
};

using AnimationPtr = std::shared_ptr<Animation>;

}
