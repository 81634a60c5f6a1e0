#pragma once

#include "sandbox/server/http/Responder.hpp"

#include <functional>

namespace sandbox {

/// Finds the handler of a request by its method and path.
///
/// A route is written as "GET api/1.0/gifting/collect/{}/{}", where "{}" matches any one segment. Empty segments do
/// not count, so a doubled slash does no harm. Of two routes that match, the one added later is taken.
class Router {
public:
    using Handler = std::function<Reply(const Request&)>;
    using StreamHandler = std::function<void(const Request&, const ResponderPtr&)>;

    void add(std::string_view route, Handler handler);

    /// For a handler that answers later, or piece by piece.
    void addStream(std::string_view route, StreamHandler handler);

    /// Answers 404 if no route matches, and 500 if the handler throws.
    void route(Request request, const ResponderPtr& responder) const;

private:
    struct Route {
        std::string method;
        std::vector<std::string> segments;
        StreamHandler handler;
    };

    std::vector<Route> _routes;
};

}
