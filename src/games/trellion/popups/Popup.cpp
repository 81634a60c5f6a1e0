/*
 * Gives a popup its place, its size and its movements on the stage. `setup` centres and scales the
 * node, while `makeComponent` shifts the children so that the popup's origin lies among them and
 * the scaling animations work about that point. Growing, shrinking and sliding are all tweens that
 * `run` turns into promises, and the popup manager waits for the closing one before it hides or
 * disposes a popup.
 */
#include "games/trellion/popups/Popup.hpp"

#include "engine/tween/Tween.hpp"
#include "games/trellion/popups/SlidingPopup.hpp"
#include "games/trellion/resources/GameArea.hpp"

namespace reelhaven {

using engine::Promise;
using engine::Tween;

namespace {

constexpr engine::Seconds GROWING_TIME{0.25};
constexpr double INACTIVE_ALPHA = 0.7;

/// A sliding popup's centre, as shares of the stage's height.
constexpr double SHOWN_AT = 0.5;
// At 1.5 the centre lies half a stage below the lower edge: on a stage 800 high it is at 1200, so
// a popup up to 800 high is out of sight.
constexpr double HIDDEN_AT = 1.5;

Promise<> run(Tween tween, engine::Lifetime& owner)
{
    // The callback keeps its own copy of the deferred, since this local one is gone long before
    // the tween ends.
    const engine::Deferred<> over;
    tween.onComplete([over] { over.resolve(); }).start(owner);
    return over.promise();
}

}

void Popup::setType(std::string_view type)
{
    _type = type;
    setName(_type);
}

void Popup::setup()
{
    setPosition(GameArea::stageWidth() / 2, GameArea::stageHeight() / 2);
    setScale(GameArea::scaleX(), GameArea::scaleY());
}

Promise<> Popup::animatePopupOpening()
{
    // `setup` has already set the full scale, so the start at 0 is given explicitly. Alpha starts
    // from its present value, which brings back a popup that `animatePopupClosing` has faded out.
    return run(
        Tween(*this, GROWING_TIME).fromTo(SCALE, 0, GameArea::scaleX()).to(ALPHA, 1).ease(engine::ease::backOutWith(1)),
        lifetime());
}

Promise<> Popup::animatePopupClosing()
{
    return run(Tween(*this, GROWING_TIME).to(SCALE, 0).to(ALPHA, 0).ease(engine::ease::quadInOut), lifetime());
}

Promise<> Popup::slideIn()
{
    return run(Tween(*this, SlidingPopup::SLIDING_UP_TIME)
                   .fromTo(Y, HIDDEN_AT * GameArea::stageHeight(), SHOWN_AT * GameArea::stageHeight())
                   .ease(engine::ease::cubicInOut),
               lifetime());
}

Promise<> Popup::slideOut()
{
    return run(Tween(*this, SlidingPopup::SLIDING_DOWN_TIME)
                   .to(Y, HIDDEN_AT * GameArea::stageHeight())
                   .ease(engine::ease::cubicInOut),
               lifetime());
}

void Popup::stretchAcrossStage(std::string_view layerName)
{
    Node& backdrop = component(layerName);
    backdrop.setWidth(GameArea::visibleWidth());
    backdrop.setX(-GameArea::visibleWidth() / 2);
}

void Popup::closeOn(std::string_view layerName)
{
    onTriggered(layerName, [this] { close(); });
}

void Popup::setActive(bool active)
{
    setTouchable(active);
    setAlpha(active ? 1 : INACTIVE_ALPHA);
}

engine::Point Popup::getDescriptorOrigin() const
{
    return {GameArea::DESIGNED_GAME_WIDTH / 2, GameArea::DESIGNED_GAME_HEIGHT / 2};
}

engine::NodePtr Popup::makeComponent(const DescriptorLayer& layer)
{
    engine::NodePtr made = SpriteWithDescriptor::makeComponent(layer);
    if (made) {
        // With an origin of {512, 384}, a layer placed at {212, 204} ends up at {-300, -180}.
        made->setPosition(made->position() - getDescriptorOrigin());
    }
    return made;
}

}
