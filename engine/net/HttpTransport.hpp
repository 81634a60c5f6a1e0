#pragma once

#include "engine/core/Clock.hpp"
#include "engine/core/Promise.hpp"
#include "engine/net/Http.hpp"

namespace engine {

/// Asynchronous HTTP. It never answers inside the call, and an exchange completes whatever its status.
class HttpTransport {
public:
    static constexpr std::size_t MAX_BODY_BYTES = std::size_t{16} * 1024 * 1024;

    /// An exchange that hears nothing from the server for this long fails as a broken one, as a phone's own HTTP stack
    /// gives up on a request that has gone silent. Without it a server that accepts a request and never answers would
    /// hold the flow that sent it for ever. It lies well above the push stream's keep-alive and its long polls.
    static constexpr Seconds IDLE_TIMEOUT{60};

    virtual ~HttpTransport() = default;

    /// Reports the reply piece by piece. Cancelling the handle, or the owner's end, drops the connection.
    Handle open(Lifetime& owner, HttpCall call, std::function<void(const HttpEvent&)> listener);

    /// Collects the whole reply. Fails with an HttpFailure.
    Promise<HttpReply> send(Lifetime& owner, HttpCall call);

protected:
    /// The caller's side of one exchange.
    class Exchange : private Callback<const HttpEvent&> {
    public:
        using Callback::Callback;

        /// False once the exchange has ended or the caller has lost interest.
        using Callback::active;

        /// Hands an event to the caller. Never throws.
        void report(const HttpEvent& event);

    private:
        friend class HttpTransport;

        /// Counts the seconds in which nothing arrives. Only seconds in which the loop ran count, so that a device
        /// that slept while a request was under way does not take its sleep for the server's silence.
        void watchForSilence(std::weak_ptr<Exchange> self);

        int _silentSeconds = 0;
        Lifetime _silence;
    };

    /// Begins an exchange that has passed the checks, and holds on to it while it is active.
    virtual void start(HttpCall call, std::shared_ptr<Exchange> exchange) = 0;
};

}
