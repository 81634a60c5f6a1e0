#pragma once

#include "webserver/RpcCommonLoaderRequestMessage.hpp"

namespace reelhaven {

/// A request that is repeated. With a period of 0 it never is.
struct PollerObject {
    std::string key;
    int timeInSeconds = 0;
    UrlRequest request;
    HttpRequest::SuccessHandler callBack;
    HttpRequest::FailureHandler onFail;
    bool decodeMessage = true;
    bool active = true;
};

/// Repeats web requests. A key stands for the latest poller that was added under it.
class IPollingManager {
public:
    virtual ~IPollingManager() = default;

    virtual void addPoller(PollerObject poller, bool sendAtOnce = false) = 0;
    virtual void removePoller(std::string_view key) = 0;
    virtual void stopPoller(std::string_view key) = 0;
    virtual void startPoller(std::string_view key) = 0;
    virtual void stop() = 0;
    virtual void start() = 0;
};

}
