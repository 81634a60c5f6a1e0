#pragma once

#include "engine/core/Clock.hpp"
#include "engine/core/Promise.hpp"
#include "engine/net/Http.hpp"

#include <deque>
#include <optional>

namespace engine {

/// Asynchronous HTTP. It never answers inside the call, and an exchange completes whatever its status.
class HttpTransport {
public:
    static constexpr std::size_t MAX_BODY_BYTES = MAX_REPLY_BYTES;

    /// An exchange that hears nothing from the server for this long fails as a broken one, as a phone's own HTTP stack
    /// gives up on a request that has gone silent. Without it a server that accepts a request and never answers would
    /// hold the flow that sent it for ever. It lies well above the push stream's keep-alive and its long polls.
    static constexpr Seconds IDLE_TIMEOUT{60};

    /// A whole reply that has not come in full this long after its request fails as a broken exchange, however steadily
    /// it trickles in, so that its caller always hears of it and its connection goes. The longest that a caller waits
    /// for an answer of its own accord is the 30 s of a guest's log-in; at twice that, every caller's own give-up runs
    /// first, and no answer that a caller still waits for is cut short. It is the idle time-out too, so that an answer
    /// that trickles costs no more than one that stops.
    static constexpr Seconds TOTAL_LIMIT{60};

    virtual ~HttpTransport() = default;

    /// Reports the reply piece by piece, for as long as it keeps coming: a stream has no total limit, and the reader
    /// that asked for it keeps its own watch. Cancelling the handle, or the owner's end, drops the connection.
    Handle open(Lifetime& owner, HttpCall call, std::function<void(const HttpEvent&)> listener);

    /// Collects the whole reply, within TOTAL_LIMIT. Fails with an HttpFailure.
    Promise<HttpReply> send(Lifetime& owner, HttpCall call);

    /// The span over which the exchanges begun are counted.
    static constexpr Seconds METERED{60};

    /// The moment from which the METERED span before it holds no more than `most` of the exchanges begun so far: now,
    /// when it already does. What can wait for a calm minute, so as not to pile onto a busy one, waits for it.
    Seconds calmFrom(std::size_t most) const;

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

        /// Counts the seconds in which nothing arrives, and those since the request, up to the limit if there is
        /// one. Only seconds in which the loop ran count, so that a device that slept while a request was under way
        /// does not take its sleep for the server's silence or slowness.
        void watchTime(std::weak_ptr<Exchange> self, std::optional<Seconds> limit);

        int _silentSeconds = 0;
        int _seconds = 0;
        Lifetime _watch;
    };

    /// Begins an exchange that has passed the checks, and holds on to it while it is active.
    virtual void start(HttpCall call, std::shared_ptr<Exchange> exchange) = 0;

private:
    Handle begin(Lifetime& owner, HttpCall call, std::function<void(const HttpEvent&)> listener,
                 std::optional<Seconds> limit);

    /// When each exchange of the last METERED span began, oldest first.
    std::deque<Seconds> _begun;
};

}
