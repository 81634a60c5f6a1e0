/*
 * Sends a password reset request for an e-mail address and turns the outcome into a promise
 * without a value. The reply handler resolves it when the server's first global message reports
 * success; other replies and transport failures both reject with an error built by the same
 * helper. The handlers run after resetPassword has returned, so they hold the promise and the
 * address by value.
 */
#include "infrastructure/login/PasswordService.hpp"

#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/http/JsonRequest.hpp"
#include "infrastructure/http/OrvaneHttpClient.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/ServerUrl.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"

namespace reelhaven {

using engine::ErrorPtr;

namespace {

constexpr OrvaneLogger LOG("PasswordService");

// The cause stays null when the server did answer, and carries the transport error when the
// request itself failed.
ErrorPtr refusal(const std::string& email, ErrorPtr cause = nullptr)
{
    return makeError(OrvaneErrorCodes::PASSWORD_RESET_REFUSED, "Server refused to reset password for '" + email + "'",
                     std::move(cause));
}

bool isAccepted(const engine::Json& reply)
{
    // Just the first message counts: with codes "success", "x" the reset is accepted, with "x",
    // "success" or an empty list it is refused.
    const engine::Json::Array& messages = reply["globalMessages"].items();
    return !messages.empty() && messages.front()["code"].optionalText() == "success";
}

}

engine::Promise<> PasswordService::resetPassword(const std::string& email)
{
    const auto result = _promises.create("passwordService#resetPassword");
    const auto onReply = [result, email](const engine::Json& reply) {
        if (isAccepted(reply)) {
            result.resolve();
            return;
        }
        const ErrorPtr error = refusal(email);
        // A reply that is plain text still rejects the promise, but without an error in the log.
        if (!reply.isText()) {
            LOG.error("Invalid server response for password reset", error);
        }
        result.reject(error);
    };
    const auto onFailure = [result, email](const ErrorPtr& cause) {
        const ErrorPtr error = refusal(email, cause);
        LOG.error("Failed requesting password reset", error);
        result.reject(error);
    };
    _client.execute(lifetime(),
                    {.method = HttpRequest::POST,
                     .url = serverUrlOf(_configuration, OrvaneHttpEndpoints::RESET_PASSWORD_ENDPOINT),
                     .parameters = engine::Form{{"email", email}, {"gameType", _configuration.gameType()}},
                     .successHandler = onReply,
                     .failureHandler = onFailure},
                    {&_json});
    return result.promise();
}

}
