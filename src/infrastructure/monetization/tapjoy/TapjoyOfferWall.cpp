/*
 * Drives an offer wall from request to close. `showOfferWall` makes a placement, listens to it and
 * asks for content. When that is ready, `onContentReady` has the SDK show it, and the dismissal
 * fires `_closed`, which runs the caller's callback. Currency events are only logged.
 */
#include "infrastructure/monetization/tapjoy/TapjoyOfferWall.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"

#include <fmt/core.h>

namespace reelhaven {

using engine::OfferWallSdk;

namespace {

constexpr OrvaneLogger LOG("TapjoyOfferWall");

void logCurrencyEvent(const OfferWallSdk::CurrencyEvent& event)
{
    using enum OfferWallSdk::CurrencyEvent::Kind;
    if (event.kind == Succeeded) {
        LOG.debug(fmt::format("{}: balance={}, currency={}", event.type, event.balance, event.currencyName));
    } else if (event.kind == Failed) {
        LOG.trace(event.type + " failed");
    }
}

}

TapjoyOfferWall::TapjoyOfferWall(OfferWallSdk& sdk)
    : _sdk(sdk)
{
    setName("offerWall");
    _sdk.currency.connect(lifetime(), logCurrencyEvent);
}

void TapjoyOfferWall::showOfferWall(engine::Lifetime& owner, std::function<void()> onClosed)
{
    // Cleared first, so a dismissal runs only the newest callback.
    _closed.disconnectAll();
    _closed.connect(owner, std::move(onClosed));
    _placement = _sdk.createPlacement(OFFER_WALL_PLACEMENT);
    // Listening starts before the request, so that an immediate answer is not missed.
    listenTo(*_placement);
    _sdk.requestContent(_placement);
}

void TapjoyOfferWall::listenTo(OfferWallSdk::Placement& placement)
{
    // Purchase and reward requests are both completed at once by their id; nothing is granted
    // here.
    const auto complete = [this](const std::string& requestId) { _sdk.completeActionRequest(requestId); };
    placement.requestSucceeded.connect(lifetime(), [] { LOG.debug("The offer wall was requested"); });
    // A refusal is only logged and does not emit `_closed`, so `onClosed` does not run for it.
    placement.requestFailed.connect(lifetime(),
                                    [](const std::string& text) { LOG.debug("The offer wall was refused: " + text); });
    placement.contentReady.connect(lifetime(), [this] { onContentReady(); });
    placement.contentShown.connect(lifetime(), [] { LOG.debug("The offer wall is shown"); });
    placement.contentDismissed.connect(lifetime(), [this] { _closed.emit(); });
    placement.purchaseRequested.connect(lifetime(), complete);
    placement.rewardRequested.connect(lifetime(), complete);
}

void TapjoyOfferWall::onContentReady()
{
    // Content is shown just for the two placement names of this class, and only if the SDK still
    // reports it as available.
    const bool known = _placement->name == OFFER_WALL_PLACEMENT || _placement->name == OFFER_WALL_PLACEMENT_TEST;
    if (known && _sdk.isContentAvailable(*_placement)) {
        _sdk.showContent(_placement);
    }
}

}
