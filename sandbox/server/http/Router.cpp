/*
 * Finds the handler for a request by its method and path segments. Routes are kept in the order
 * they were added and searched from the last, so a later route overrides an earlier one that fits
 * the same request. Plain handlers are wrapped as stream handlers, which leaves a single kind to
 * call.
 */
#include "sandbox/server/http/Router.hpp"

namespace sandbox {
namespace {

using Segments = std::vector<std::string>;

Segments segmentsOf(std::string_view path)
{
    Segments segments = engine::split(path, "/");
    // Dropping empty segments makes "/api//1.0/" equal to "api/1.0".
    std::erase(segments, "");
    return segments;
}

/// The arguments, if the path fits the pattern.
std::optional<Segments> match(const Segments& pattern, const Segments& path)
{
    if (pattern.size() != path.size()) {
        return std::nullopt;
    }
    Segments arguments;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == "{}") {
            // Decoding after the split keeps an encoded slash, "%2F", inside its argument.
            arguments.push_back(engine::percentDecode(path[i]));
        } else if (pattern[i] != path[i]) {
            return std::nullopt;
        }
    }
    return arguments;
}

}

void Router::add(std::string_view route, Handler handler)
{
    addStream(route, [handler = std::move(handler)](const Request& request, const ResponderPtr& responder) {
        responder->send(handler(request));
    });
}

void Router::addStream(std::string_view route, StreamHandler handler)
{
    const auto blank = route.find(' ');
    _routes.push_back({std::string(route.substr(0, blank)), segmentsOf(route.substr(blank + 1)), std::move(handler)});
}

void Router::route(Request request, const ResponderPtr& responder) const
{
    const Segments path = segmentsOf(request.path());
    for (auto candidate = _routes.rbegin(); candidate != _routes.rend(); ++candidate) {
        auto arguments = candidate->method == request.method ? match(candidate->segments, path) : std::nullopt;
        if (!arguments) {
            continue;
        }
        request.arguments = std::move(*arguments);
        try {
            candidate->handler(request, responder);
        } catch (...) {
            // An exception ends here as a 500 reply, and no other route is tried.
            engine::reportCurrentError("a request to the sandbox");
            responder->send(textReply("Internal error", status::INTERNAL_ERROR));
        }
        return;
    }
    // A known path with another method ends here too, as 404.
    responder->send(textReply("Not found", status::NOT_FOUND));
}

}
