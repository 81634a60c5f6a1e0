/*
 * Places a banner above the visible area and slides it in and out for each message.
 * `showNotificationMessage` fills the banner before it moves and also schedules its return, so
 * `dismissNotificationMesage` is needed only to send it away early.
 */
#include "games/slots/playerFeedback/PlayerFeedbackComponent.hpp"

#include "engine/tween/Timeline.hpp"
#include "games/slots/playerFeedback/FeedbackMessage.hpp"
#include "games/trellion/resources/GameArea.hpp"

namespace reelhaven {

using namespace engine;

namespace {

constexpr double RESTING_Y = -300;
constexpr double SHOWN_Y = 250;
constexpr double SCALE_ON_4_TO_3 = 0.85;
constexpr Seconds SLIDE_TIME = 0.2s;
constexpr Seconds HOLD_TIME = 4s;

/// Passes the target by a little and settles back.
Ease msgEaseIn()
{
    return ease::bezierChain({{0, 0.58199, 0.832}, {0.832, 1.082, 1}});
}

Tween slideOut(Node& banner)
{
    return Tween(banner, SLIDE_TIME).to(Node::Y, RESTING_Y).ease(ease::backIn);
}

}

PlayerFeedbackComponent::PlayerFeedbackComponent(std::shared_ptr<FeedbackMessage> banner, double reelsOffsetFromLeft)
    : _banner(addChild(std::move(banner)))
{
    setScale(GameArea::scaleX(), GameArea::scaleY());
    _banner->setName("banner");

    // Read before any scale is set, so both branches reckon with the unscaled width.
    const double bannerWidth = _banner->width();
    if (GameArea::is4to3AspectRatio()) {
        _banner->setScale(SCALE_ON_4_TO_3);
        _banner->setX(GameArea::visibleWidth() - bannerWidth + reelsOffsetFromLeft / 2);
    } else {
        // With the pivot in the middle, x is the banner's centre: a visible width of 1000 and an
        // offset of 40 put it at 540.
        _banner->setPivotX(bannerWidth / 2);
        _banner->setX(GameArea::visibleWidth() / 2 + reelsOffsetFromLeft);
    }
    _banner->setY(RESTING_Y);
}

void PlayerFeedbackComponent::showNotificationMessage(std::string_view title, std::string_view message,
                                                      std::string_view icon, std::string_view background,
                                                      std::string_view overlay)
{
    _banner->setNotificationText(title, message, icon, background, overlay);
    // In by 0.2 s, held for 4 s, and gone again after 4.4 s in all.
    Timeline(lifetime())
        .append(Tween(*_banner, SLIDE_TIME).to(Y, SHOWN_Y).ease(msgEaseIn()))
        .append(slideOut(*_banner), HOLD_TIME);
}

void PlayerFeedbackComponent::dismissNotificationMesage()
{
    slideOut(*_banner).start(lifetime());
}

}
