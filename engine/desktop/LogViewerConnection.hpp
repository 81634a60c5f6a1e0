#pragma once

#include "engine/core/Lifetime.hpp"
#include "engine/desktop/Curl.hpp"

#include <string_view>

namespace engine {

/// A TCP connection that never makes a frame wait. Text is kept until it can be sent; after a failure all is dropped.
class LogViewerConnection {
public:
    LogViewerConnection(const std::string& host, int port);

    void send(std::string_view text);

private:
    void poll();
    void giveUp();

    CurlMulti _multi;
    CurlEasy _socket;
    bool _connected = false;
    std::string _waiting;
    Lifetime _lifetime;
};

}
