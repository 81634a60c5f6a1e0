/*
 * Draws a button through an animation, which addContent creates when setUp runs, so play, stop and
 * setLooping must come after that.
 */
#include "games/trellion/components/AnimatedButton.hpp"

#include "games/trellion/spriter/Animation.hpp"

namespace reelhaven {

AnimatedButton::AnimatedButton(double width, double height, std::string_view fileName, IComponentFactory* factory)
    : ButtonOrvane(width, height, fileName, factory)
{
}

void AnimatedButton::addContent(std::string_view fileName)
{
    _animation = content().add<Animation>(fileName);
    // The negative pivot moves the animation's origin to the middle of the box: 200 by 100 puts it
    // at 100, 50.
    _animation->setPivot(-boxWidth() / 2.0, -boxHeight() / 2.0);
}

void AnimatedButton::play(std::string_view animationName, std::function<void()> onComplete)
{
    _animation->playByName(animationName);
    _animation->whenComplete(lifetime(), std::move(onComplete));
}

void AnimatedButton::stop()
{
    _animation->stop();
}

void AnimatedButton::setLooping(bool looping)
{
    _animation->setLooping(looping);
}

}
