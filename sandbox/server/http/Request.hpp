#pragma once

#include "engine/core/Json.hpp"
#include "engine/net/Form.hpp"
#include "engine/net/Http.hpp"

namespace sandbox {

/// One request as the server received it.
struct Request {
    std::string method;

    /// The path with its query, as it was written.
    std::string target;
    engine::HttpHeaders headers;
    std::string body;

    /// What the route's "{}" segments matched, decoded and in order.
    std::vector<std::string> arguments;

    /// The path as it was written, doubled slashes included.
    std::string_view path() const;
    engine::Form query() const;

    /// A field of the query, or else of a form-encoded body.
    engine::OptionalText field(std::string_view name) const;

    /// The same, with the empty text for a missing field.
    std::string text(std::string_view name) const { return field(name).value_or(""); }

    /// The first header of this name, in any letter case.
    engine::OptionalText header(std::string_view name) const;
};

using Reply = engine::HttpReply;

namespace status {
inline constexpr int OK = 200;
inline constexpr int BAD_REQUEST = 400;
inline constexpr int UNAUTHORIZED = 401;
inline constexpr int NOT_FOUND = 404;
inline constexpr int PAYLOAD_TOO_LARGE = 413;
inline constexpr int INTERNAL_ERROR = 500;
}

/// The client fails a JSON request whose answer is empty, so a reply with nothing to say is an empty object.
Reply jsonReply(const engine::Json& value = engine::Json::object());
Reply textReply(std::string text, int statusCode = status::OK);

}
