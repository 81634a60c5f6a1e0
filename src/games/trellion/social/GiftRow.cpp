/*
 * Holds the state a gift row shares with the rows derived from it: an expiry timer and the flags
 * for collected and expired. Collecting the gift, or the timer running out on a built row,
 * dispatches SPENT, which bubbles up to whoever keeps the list. A press on the send button blocks
 * it and starts the wait ring, and the mediator's answer ends the wait through executeCallback, so
 * the ring never just flickers. The chip animation is a child of the stage's overlay, not of the
 * row, and holds its button only weakly.
 */
#include "games/trellion/social/GiftRow.hpp"

#include "engine/core/Loop.hpp"
#include "engine/display/Stage.hpp"
#include "engine/tween/Timeline.hpp"
#include "games/trellion/mediators/BuddyEvent.hpp"
#include "games/trellion/mediators/GiftEvent.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "games/trellion/spriter/Animation.hpp"

#include <cmath>

namespace reelhaven {

using namespace std::chrono_literals;
using engine::Tween;

namespace {

/// An amount amid flying chips. It follows a button for as long as that is on the stage, and disposes itself.
class ChipAnimation final : public engine::Sprite {
public:
    ChipAnimation(Node& button, std::optional<double> amount, engine::Point box, int fontSize, bool autoScale)
        : _button(button.weak_from_this())
    {
        setName("chipAnimation");
        setTouchable(false);
        setScale(GameArea::scaleX(), GameArea::scaleY());
        add<Animation>("social_chipwin")->playByIndex(0);

        const TextFieldPtr text =
            addSocialText(*this, {0, 0, box.x, box.y}, fontSize, amount ? formatChips(*amount) : "");
        text->setName("amount");
        text->setAutoScale(autoScale);
        text->center();
        text->setPivot(box.x / 2, box.y / 2);
        Tween(*text, 0.6s).fromTo(SCALE, 0, 1).fromTo(ALPHA, 0, 1).start(lifetime());
        // The fade out begins after one second, when the 0.6 second entrance is long over, and
        // disposing at its end leaves nothing on the overlay.
        Tween(*text, 0.2s).to(ALPHA, 0).delay(1s).onComplete([this] { dispose(); }).start(lifetime());

        // Placed once right away, since the first frame event comes only later and the chips would
        // start at the overlay's origin.
        follow();
        addEventListener(engine::ENTER_FRAME, this, &ChipAnimation::follow);
    }

private:
    void follow()
    {
        // When the button is gone or scrolled away, the chips finish at the last place they had.
        if (const engine::NodePtr button = _button.lock(); button && button->onStage()) {
            setPosition(button->globalBounds().center());
        }
    }

    std::weak_ptr<Node> _button;
};

}

GiftRow::GiftRow(Kind kind, std::size_t index, std::string title, std::string giftId, std::string playerId)
    : SocialListElement(index, std::move(title), std::move(playerId))
    , _kind(kind)
    , _giftId(std::move(giftId))
{
    setName(kind == Kind::Send ? "sendTo" + getPlayerId() : "gift_" + _giftId);
}

void GiftRow::onAttached()
{
    // Runs each time the row comes back to the stage, so scrolling to a row asks for its status
    // anew.
    if (_kind == Kind::FromPlayer || _kind == Kind::Send) {
        dispatchEvent(BuddyEvent::REQUEST_PLAYER_GIFTABLE, getPlayerId());
    }
}

void GiftRow::watchExpiry(std::string_view expiryMillis)
{
    const double seconds = secondsUntilExpiry(expiryMillis);
    const bool wasExpired = std::exchange(_expired, seconds <= 0);
    // The former timer goes even if the new expiry starts none, or it would expire a gift that has
    // been renewed.
    _expiry.cancel();
    if (wasExpired && !_expired && !_collected) {
        onRenewed();
    }
    // An expiry already past sets the flag above but calls neither onExpired nor SPENT, and one
    // that is not finite gets no timer.
    if (seconds > 0 && std::isfinite(seconds)) {
        _expiry = engine::after(lifetime(), engine::Seconds(seconds), [this] {
            if (built() && !_collected) {
                _expired = true;
                onExpired();
                dispatchEvent(SPENT);
            }
        });
    }
}

void GiftRow::markCollected()
{
    // The exchange lets only the first call through, so a gift counts as spent once however often
    // it is marked.
    if (!std::exchange(_collected, true)) {
        dispatchEvent(SPENT);
    }
}

void GiftRow::showAsGiftFromGame()
{
    showAvatar(AssetsManager::getTexture("social_orvane_icon"));
    titleField().setDesignedWidth(390);
    titleField().setDesignedHeight(40);
}

void GiftRow::startWaiting(Node& button)
{
    button.setTouchable(false);
    addCircle(button);
}

RowButtonPtr GiftRow::addSendButton(engine::Point slot)
{
    RowButtonPtr made = addButton("send", slot, "social_button_gift_send", "social_button_gift_send_off");
    RowButton& button = *made;
    button.on(engine::TRIGGERED, lifetime(), [this, &button] {
        startWaiting(button);
        dispatchEvent(GiftEvent::SEND_GIFT, getPlayerId());
    });

    // Copied into both listeners below. The button is the row's own child and the listeners end
    // with the row's lifetime, so capturing it by reference holds.
    const auto finish = [this, &button](bool sent) {
        executeCallback([this, &button, sent] {
            removeCircle();
            button.setTouchable(true);
            // After a failure the player can press again at once. After a success the button stays
            // off until PLAYER_GIFTABLE_LOADED enables it.
            if (sent) {
                button.setAvailable(false);
            }
        });
    };
    on(GiftEvent::GIFT_SENT, lifetime(), [finish] { finish(true); });
    on(GiftEvent::FAILED_TO_SEND_GIFT, lifetime(), [finish] { finish(false); });
    addEventListener(BuddyEvent::PLAYER_GIFTABLE_LOADED, &button, &RowButton::setAvailable);
    return made;
}

void GiftRow::addChipAnimation(Node& button, std::optional<double> amount, const AmountStyle& style)
{
    if (onStage()) {
        engine::Stage::current().overlay().add<ChipAnimation>(button, amount, style.box, style.fontSize,
                                                              style.autoScale);
    }
}

}
