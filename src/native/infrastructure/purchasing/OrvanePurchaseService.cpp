/*
 * Reports the start and the failure of a Google Play purchase to the game server. Starting one
 * gives the caller a promise: readStartedPurchase interprets an answer that arrives, and a request
 * that fails rejects it too. Reporting a failure gives the caller nothing to wait for, and its
 * outcome shows only in the log. No purchase is remembered between calls, so whatever a report
 * needs has to come in its parameters.
 */
#include "native/infrastructure/purchasing/OrvanePurchaseService.hpp"

#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"

namespace reelhaven {

using namespace OrvaneErrorCodes;
using namespace OrvaneHttpEndpoints;
using engine::ErrorPtr;
using engine::Json;

namespace {

constexpr OrvaneLogger LOG("OrvanePurchaseService");

}

OrvanePurchaseService::OrvanePurchaseService(ManagedPromiseFactory& promises, ConfigurationService& configuration,
                                             OrvaneWebApi& webApi)
    : _promises(promises)
    , _configuration(configuration)
    , _webApi(webApi)
{
}

engine::Promise<IPurchaseService::StartedPurchase>
OrvanePurchaseService::initiatePurchase(const std::string& playerId, const std::string& productId,
                                        const engine::OptionalText& promotionId)
{
    const auto result = _promises.create<StartedPurchase>("orvane-purchase-service#initiate-purchase");
    const auto onAnswer = [result](const Json& answer) {
        // An answer that arrived can still be a refusal, so the variant holds either the purchase
        // or the error, and exactly one of the two settles the promise.
        std::variant<StartedPurchase, ErrorPtr> started = readStartedPurchase(answer);
        if (auto* purchase = std::get_if<StartedPurchase>(&started)) {
            result.resolve(std::move(*purchase));
            return;
        }
        const ErrorPtr& error = std::get<ErrorPtr>(started);
        LOG.error("Could not initiate purchase", error);
        result.reject(error);
    };
    const auto onFailure = [result](const ErrorPtr& cause) {
        // A failed request gets the general code whatever its cause. The code for an unavailable
        // promotion can come only from an answer that the server gave.
        const ErrorPtr error = makeError(PURCHASE_INITIATION_FAILED, cause->message(), cause);
        LOG.error("Error initiating purchase", error);
        result.reject(error);
    };

    engine::Form fields{{"playerId", playerId}, {"productId", productId}, {"gameType", _configuration.gameType()}};
    fields.add("promotionId", promotionId);
    _webApi.execute(lifetime(), HttpRequest::POST, fill(INITIATE_PURCHASE_ENDPOINT, {"android"}), std::move(fields),
                    onAnswer, onFailure);
    return result.promise();
}

std::variant<IPurchaseService::StartedPurchase, ErrorPtr> OrvanePurchaseService::readStartedPurchase(const Json& answer)
{
    const std::string status = answer["status"].text();
    if (status == "CREATED") {
        // The status alone decides that the purchase has started; the id is passed on as an
        // optional text, so users of it must be ready for none.
        return StartedPurchase{answer["purchaseId"].optionalText()};
    }
    // A status of "STALE_PROMOTION" gives the promotion's own code, so that a caller can tell it
    // from other refusals. Another status, say "REJECTED", gives PURCHASE_INITIATION_FAILED.
    const int code =
        status == "STALE_PROMOTION" ? PURCHASE_PROMOTION_NOT_AVAILABLE_TO_PLAYER : PURCHASE_INITIATION_FAILED;
    return makeError(code, answer["errorMessage"].textOr(""));
}

// Sends nothing and ignores the form. The deferred is not kept, so no step of a purchase may wait
// for this promise.
engine::Promise<> OrvanePurchaseService::creditPurchase(const engine::Form&)
{
    LOG.debug("creditPurchase invoked.");
    return _promises.create("orvane-purchase-service#credit-purchase").promise();
}

// The form is taken by value because fields are added to it before it is sent; the caller's own
// form stays as it was.
void OrvanePurchaseService::logFailedPurchase(engine::Form parameters, int errorCode)
{
    const auto result = _promises.create("orvane-purchase-service#log-failed-purchase");
    const auto onAnswer = [result](const Json&) {
        LOG.debug("Purchase failure logged.");
        result.resolve();
    };
    // Two codes meet here: errorCode is that of the purchase and goes into the log text, while the
    // rejection says that reporting it failed.
    const auto onFailure = [result, errorCode](const ErrorPtr& cause) {
        const ErrorPtr error = makeError(PURCHASE_FAIL_LOG_FAILED, cause->message(), cause);
        LOG.error("Error logging failed purchase with errorCode: " + std::to_string(errorCode), error);
        result.reject(error);
    };

    // The error code itself is not added to the form. This method passes on only whether the
    // player cancelled, and adds no field for other failures.
    if (errorCode == PURCHASE_CANCELLED_BY_USER) {
        parameters.set("userCancelled", "true");
    }
    parameters.set("gameType", _configuration.gameType());
    _webApi.execute(lifetime(), HttpRequest::POST, fill(LOG_FAILURE_ENDPOINT, {"google"}), std::move(parameters),
                    onAnswer, onFailure);
}

}
