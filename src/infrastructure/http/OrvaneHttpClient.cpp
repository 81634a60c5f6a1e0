/*
 * Turns a described request into an HTTP call and starts it. The handlers are tied to their owner
 * first, then the interceptors may change the request, and only then is the call built, so that
 * what they set is sent. The default interceptor joins the chain after that step and takes part in
 * judging the answer alone.
 */
#include "infrastructure/http/OrvaneHttpClient.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "infrastructure/http/DefaultRequest.hpp"
#include "infrastructure/http/OrvaneUrlLoader.hpp"

namespace reelhaven {
namespace {

constexpr const char* TEXT_CONTENT = "application/text; charset=UTF-8";
constexpr const char* FORM_CONTENT = "application/x-www-form-urlencoded; charset=UTF-8";

engine::HttpCall callFor(const HttpRequest& request)
{
    const auto* text = std::get_if<std::string>(&request.parameters);
    engine::HttpCall call{.method = request.method,
                          .url = request.url,
                          .headers = {{"Content-Type", text ? TEXT_CONTENT : FORM_CONTENT}}};
    call.headers.insert(call.headers.end(), request.headers.begin(), request.headers.end());

    // A text becomes the body whatever the method; a form becomes the query of a GET and the body
    // otherwise.
    if (text) {
        call.body = *text;
    } else if (auto form = std::get<engine::Form>(request.parameters); request.method == HttpRequest::GET) {
        // The time makes every address new to the caches on the way.
        form.set("ts", "r" + engine::numberToText(engine::epochMillis()));
        // "a?x=1" is continued with "&", a plain "a" with "?".
        call.url += (engine::contains(call.url, "?") ? "&" : "?") + form.encode();
    } else {
        call.body = form.encode();
    }
    return call;
}

}

OrvaneHttpClient::OrvaneHttpClient(DefaultRequest& defaultInterceptor, engine::HttpTransport& transport)
    : _defaultInterceptor(defaultInterceptor)
    , _transport(transport)
{
}

void OrvaneHttpClient::execute(engine::Lifetime& owner, HttpRequest request, HttpInterceptors interceptors)
{
    request.successHandler = engine::owned<const engine::Json&>(owner, std::move(request.successHandler));
    request.failureHandler = engine::owned<const engine::ErrorPtr&>(owner, std::move(request.failureHandler));
    for (HttpInterceptor* interceptor : interceptors) {
        interceptor->preRequest(request);
    }
    engine::HttpCall call = callFor(request);
    interceptors.push_back(&_defaultInterceptor);
    // The exchange runs on the service's lifetime, not the owner's, so an owner that ends does not
    // take the request with it.
    std::make_shared<OrvaneUrlLoader>(std::move(request), std::move(interceptors))
        ->load(lifetime(), _transport, std::move(call));
}

void OrvaneHttpClient::callGiftingAPI(engine::Lifetime& owner, HttpRequest request, HttpInterceptors interceptors)
{
    execute(owner, std::move(request), std::move(interceptors));
}

}
