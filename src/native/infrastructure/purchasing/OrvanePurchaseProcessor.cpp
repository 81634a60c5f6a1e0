/*
 * Posts the order data and signature of a Google Play purchase to the game server and turns the
 * reply into a settled promise. An answer that arrives goes through refusalIn, which decides
 * between resolving with the whole answer and rejecting. A request that fails is rejected with the
 * same error code, but carries its cause.
 */
#include "native/infrastructure/purchasing/OrvanePurchaseProcessor.hpp"

#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"
#include "native/infrastructure/purchasing/Purchase.hpp"

namespace reelhaven {

using engine::ErrorPtr;
using engine::Json;
using OrvaneErrorCodes::PURCHASE_CREDIT_CHIPS_FAILED;

namespace {

constexpr OrvaneLogger LOG("OrvanePurchaseProcessor");

}

OrvanePurchaseProcessor::OrvanePurchaseProcessor(ManagedPromiseFactory& promises, ConfigurationService& configuration,
                                                 OrvaneWebApi& webApi)
    : _promises(promises)
    , _configuration(configuration)
    , _webApi(webApi)
{
}

engine::Promise<Json> OrvanePurchaseProcessor::processPurchase(const Purchase& purchase)
{
    const auto result = _promises.create<Json>("orvane-purchase-processor#process-purchase");
    // The answer can come after the caller's purchase is gone, so both callbacks copy the order
    // id, which is all they need for the log.
    const auto onAnswer = [result, orderId = purchase.orderId](const Json& answer) {
        const ErrorPtr error = refusalIn(answer);
        if (!error) {
            result.resolve(answer);
            return;
        }
        LOG.error("Could not credit chips for order=" + orderId, error);
        result.reject(error);
    };
    const auto onFailure = [result, orderId = purchase.orderId](const ErrorPtr& cause) {
        const ErrorPtr error = makeError(PURCHASE_CREDIT_CHIPS_FAILED, cause->message(), cause);
        LOG.error("Error crediting chips for order=" + orderId, error);
        result.reject(error);
    };
    _webApi.execute(
        lifetime(), HttpRequest::POST,
        OrvaneHttpEndpoints::fill(OrvaneHttpEndpoints::CREDIT_CHIPS_ENDPOINT, {"google"}),
        {{"gameType", _configuration.gameType()}, {"orderData", purchase.payload}, {"signature", purchase.signature}},
        onAnswer, onFailure);
    return result.promise();
}

ErrorPtr OrvanePurchaseProcessor::refusalIn(const Json& answer)
{
    // An answer without this field counts as a refusal. For example, canConsume false with
    // errorMessage "used" gives PURCHASE_CREDIT_CHIPS_FAILED with the message "used"; without an
    // errorMessage the message is empty.
    if (answer["canConsume"] == Json(true)) {
        return nullptr;
    }
    return makeError(PURCHASE_CREDIT_CHIPS_FAILED, answer["errorMessage"].textOr(""));
}

}
