#pragma once

#include "games/trellion/components/ButtonOrvane.hpp"

namespace reelhaven {

class Animation;

/// A button whose look is an animation file, played about the centre of its box.
class AnimatedButton : public ButtonOrvane {
public:
    AnimatedButton(double width, double height, std::string_view fileName, IComponentFactory* factory);

    /// The completion, which ends with the button, replaces an earlier one.
    void play(std::string_view animationName, std::function<void()> onComplete = {});
    void stop();
    void setLooping(bool looping);

protected:
    void addContent(std::string_view fileName) override;

private:
    std::shared_ptr<Animation> _animation;
};

}
