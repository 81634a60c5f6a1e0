#pragma once

#include "engine/core/Error.hpp"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// The longest reply that the game takes, and the longest pushed line, since a line carries what a reply does: a
/// buddy's record names a player of a million letters twice, and a JSON escape writes a letter in up to twelve bytes.
inline constexpr std::size_t MAX_REPLY_BYTES = std::size_t{32} * 1024 * 1024;

struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};

/// In the order, and with the letter case and the duplicates, in which they travel.
using HttpHeaders = std::vector<HttpHeader>;

/// One request as it goes onto the wire. The URL is sent as it is written.
struct HttpCall {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;

    /// Off unless asked for, since a redirect would hand the request's headers to another host.
    bool followRedirects = false;
};

struct HttpReply {
    int status = 0;
    HttpHeaders headers;
    std::string body;
};

/// An exchange that did not complete. Its text never quotes the URL's query.
class HttpFailure : public Error {
public:
    enum class Kind { Io, Security };

    HttpFailure(Kind kind, std::string message)
        : Error(std::move(message))
        , _kind(kind)
    {
    }

    Kind kind() const { return _kind; }

private:
    Kind _kind;
};

struct HttpHead {
    int status = 0;
    HttpHeaders headers;
};

struct HttpChunk {
    std::string_view bytes;
};

struct HttpEnd {};

/// An exchange reports its head, any number of chunks and its end; a failure can take the place of the rest at any
/// point.
using HttpEvent = std::variant<HttpHead, HttpChunk, HttpEnd, HttpFailure>;

}
