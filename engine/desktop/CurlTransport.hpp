#pragma once

#include "engine/net/HttpTransport.hpp"

namespace engine {

class CurlMulti;

/// HTTP/1.1 by libcurl. The sockets are served once a frame.
class CurlTransport final : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;

private:
    class Transfer;

    void start(HttpCall call, std::shared_ptr<Exchange> exchange) override;
    void poll();

    std::unique_ptr<CurlMulti> _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers;
    Lifetime _lifetime;
};

}
