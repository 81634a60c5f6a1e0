/*
 * Holds the edits that interceptors make to a request, and the builder that fills one in before it
 * is sent.
 */
#include "infrastructure/http/HttpRequest.hpp"

#include <algorithm>

namespace reelhaven {

void HttpRequest::setHeader(const std::string& name, std::string value)
{
    // Every header of that name goes before the new one is appended, so one is left, now last in
    // the list. Names are compared with case, here and in header().
    std::erase_if(headers, [&](const engine::HttpHeader& header) { return header.name == name; });
    headers.push_back({name, std::move(value)});
}

engine::OptionalText HttpRequest::header(std::string_view name) const
{
    const auto found = std::ranges::find(headers, name, &engine::HttpHeader::name);
    // None means that the header is absent, which differs from one with an empty value.
    return found == headers.end() ? std::nullopt : std::optional(found->value);
}

void HttpRequest::setParameter(std::string name, const engine::OptionalText& value)
{
    // A text is the whole body, so a field has no place in it.
    if (auto* form = std::get_if<engine::Form>(&parameters)) {
        form->set(std::move(name), value);
    }
}

HttpRequestBuilder::HttpRequestBuilder(std::string url, HttpRequest::SuccessHandler onSuccess,
                                       HttpRequest::FailureHandler onFailure)
    : _request{.url = std::move(url), .successHandler = std::move(onSuccess), .failureHandler = std::move(onFailure)}
{
}

HttpRequestBuilder& HttpRequestBuilder::withMethod(std::string method)
{
    _request.method = std::move(method);
    return *this;
}

HttpRequestBuilder& HttpRequestBuilder::withHeaders(engine::HttpHeaders headers)
{
    // The whole list is replaced, not merged: headers given in an earlier call are lost.
    _request.headers = std::move(headers);
    return *this;
}

HttpRequestBuilder& HttpRequestBuilder::withParameters(HttpRequest::Parameters parameters)
{
    _request.parameters = std::move(parameters);
    return *this;
}

}
