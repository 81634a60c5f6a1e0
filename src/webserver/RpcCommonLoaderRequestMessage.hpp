#pragma once

#include "infrastructure/http/HttpRequest.hpp"
#include "infrastructure/messages/LegacyMessage.hpp"

namespace reelhaven {

/// A request as it travels over the bus. Its headers are not passed on.
struct UrlRequest {
    std::string url;
    std::string method = HttpRequest::GET;
    engine::Form data;
    engine::HttpHeaders headers;
};

/// Asks for a web request to be sent. Either handler may be empty, and neither is called if the request is dropped.
/// The message has no owner, so a sender that can end earlier than the application wraps them in `engine::owned`.
struct RpcCommonLoaderRequestMessage : LegacyMessage {
    explicit RpcCommonLoaderRequestMessage(UrlRequest request, HttpRequest::SuccessHandler complete = nullptr,
                                           HttpRequest::FailureHandler fail = nullptr, bool decode = true,
                                           bool login = false)
        : urlRequest(std::move(request))
        , onComplete(std::move(complete))
        , onFail(std::move(fail))
        , decodeMessage(decode)
        , isLogin(login)
    {
    }

    UrlRequest urlRequest;
    HttpRequest::SuccessHandler onComplete;
    HttpRequest::FailureHandler onFail;
    bool decodeMessage;

    /// The request is sent even without a session.
    bool isLogin;
};

}
