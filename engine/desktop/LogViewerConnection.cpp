/*
 * Text passed to send() gathers in one buffer, which poll() works through once a frame. Until the
 * connection stands, poll() only drives curl's attempt to make it. The first failure ends the
 * lifetime that the polling hangs on, and later texts are ignored.
 */
#include "engine/desktop/LogViewerConnection.hpp"

#include "engine/core/Loop.hpp"

#include <fmt/core.h>

namespace engine {
namespace {

/// A viewer that does not read must not fill the memory.
constexpr std::size_t MAX_WAITING_BYTES = std::size_t{4} * 1024 * 1024;

}

LogViewerConnection::LogViewerConnection(const std::string& host, int port)
    : _socket(_multi, fmt::format("http://{}:{}", host, port))
{
    // Curl makes the connection but sends no request over it, so the viewer receives only the raw
    // text.
    _socket.set(CURLOPT_CONNECT_ONLY, 1L);
    _socket.set(CURLOPT_PROXY, "");
    _socket.start();
    Loop::current().framePhase.connect(_lifetime, [this](Seconds) { poll(); });
}

void LogViewerConnection::send(std::string_view text)
{
    if (_lifetime.alive() && _waiting.size() < MAX_WAITING_BYTES) {
        _waiting += text;
    }
}

void LogViewerConnection::poll()
{
    if (!_connected) {
        _multi.perform();
        const auto outcome = _multi.nextFinished();
        _connected = outcome && outcome->result == CURLE_OK;
        if (outcome && !_connected) {
            giveUp();
        }
    }
    if (_connected && !_waiting.empty()) {
        std::size_t sent = 0;
        const CURLcode result = curl_easy_send(_socket.handle(), _waiting.data(), _waiting.size(), &sent);
        // A send may take just part of the text; the rest waits for the next frame.
        _waiting.erase(0, sent);
        if (result != CURLE_OK && result != CURLE_AGAIN) {
            giveUp();
        }
    }
}

void LogViewerConnection::giveUp()
{
    _lifetime.end();
    _waiting = {};
}

}
