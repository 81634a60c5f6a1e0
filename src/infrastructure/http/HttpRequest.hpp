#pragma once

#include "engine/core/Json.hpp"
#include "engine/core/Text.hpp"
#include "engine/net/Form.hpp"
#include "engine/net/Http.hpp"

#include <functional>

namespace reelhaven {

/// One request to the web API, and where its outcome goes. Exactly one of the two handlers is called.
struct HttpRequest {
    static constexpr const char* GET = "GET";
    static constexpr const char* POST = "POST";

    /// Form fields, or one text that is the whole body.
    using Parameters = std::variant<engine::Form, std::string>;

    /// Is given the decoded value where the chain decodes JSON, and otherwise the body as a text.
    using SuccessHandler = std::function<void(const engine::Json&)>;
    using FailureHandler = std::function<void(const engine::ErrorPtr&)>;

    std::string method = GET;
    std::string url;
    engine::HttpHeaders headers;
    Parameters parameters;
    SuccessHandler successHandler;
    FailureHandler failureHandler;

    /// Replaces the header of this name, if there is one.
    void setHeader(const std::string& name, std::string value);
    engine::OptionalText header(std::string_view name) const;

    /// Does nothing if the parameters are a text.
    void setParameter(std::string name, const engine::OptionalText& value);
};

/// Puts a request together step by step. It starts as a GET without headers or parameters.
class HttpRequestBuilder {
public:
    HttpRequestBuilder(std::string url, HttpRequest::SuccessHandler onSuccess, HttpRequest::FailureHandler onFailure);

    HttpRequestBuilder& withMethod(std::string method);
    HttpRequestBuilder& withHeaders(engine::HttpHeaders headers);
    HttpRequestBuilder& withParameters(HttpRequest::Parameters parameters);
    HttpRequest build() const { return _request; }

private:
    HttpRequest _request;
};

}
