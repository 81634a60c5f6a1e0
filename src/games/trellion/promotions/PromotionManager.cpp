/*
 * Runs the promotion poll. A CHECK_PROMOTION message starts onCheckPromotions(), which sends a
 * request and sets a timer for the next round. The answer comes back to
 * onPromotionsRequestReceived(), which announces it through the same dispatcher if it has both
 * texts.
 */
#include "games/trellion/promotions/PromotionManager.hpp"

#include "engine/container/Wiring.hpp"
#include "engine/core/Loop.hpp"
#include "games/trellion/promotions/PromotionMessage.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "webserver/RpcCommonLoaderRequestMessage.hpp"

#include <fmt/core.h>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("PromotionManager");

}

void PromotionManager::wire(engine::Wiring<PromotionManager>& wiring)
{
    wiring.on<PromotionMessage>(PromotionMessage::CHECK_PROMOTION, &PromotionManager::onCheckPromotions);
}

void PromotionManager::onCheckPromotions()
{
    LOG.info("Polling for promotion message from: /buyChips/inGameMessage ");
    // Returning here also skips the timer below, so no later round is started.
    if (_globalVars.platform() == PlatformEnum::AMAZON) {
        return;
    }
    // The path is appended without a slash, so the server URL has to end with one.
    _dispatcher.dispatch(RpcCommonLoaderRequestMessage(
        {.url = _globalVars.serverUrl().value_or("") + "buyChips/inGameMessage", .method = HttpRequest::POST},
        [this](const engine::Json& answer) { onPromotionsRequestReceived(answer); }));

    // Every visit to the lobby asks for a check, and they are not to add up.
    _nextCheck.cancel();
    // The interval counts from the request and not from its answer, so a slow or failed answer
    // does not stop the polling.
    _nextCheck = engine::after(lifetime(), FIFTEEN_MIN, [this] { onCheckPromotions(); });
}

void PromotionManager::onPromotionsRequestReceived(const engine::Json& answer)
{
    const PromotionMessage promotion{.type = PromotionMessage::PROMOTION_RECEIVED,
                                     .title = answer["header"].textOr(""),
                                     .message = answer["message"].textOr("")};
    // Absent texts were turned into empty ones above, so a header without a message counts as no
    // promotion.
    if (promotion.title.empty() || promotion.message.empty()) {
        LOG.info("onPromotionsRequestReceived: no promotions at the moment, sorry.");
        return;
    }
    LOG.info(fmt::format("onPromotionsRequestReceived: There is a promotion: [header: {}, message: {}]",
                         promotion.title, promotion.message));
    _dispatcher.dispatch(promotion);
}

}
