/*
 * Runs HTTP exchanges on top of the start() that a subclass supplies. Both open() and send() go
 * through begin(), which checks the call, notes when it began and sets a one-second watch before
 * handing it on. Events come back through Exchange::report(), and send() gathers them into one
 * reply.
 */
#include "engine/net/HttpTransport.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Text.hpp"

#include <algorithm>

namespace engine {
namespace {

bool breaksLine(std::string_view text)
{
    // The explicit length of 3 keeps the zero byte in the set; a plain literal would end before
    // it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::optional<HttpFailure> refusal(const HttpCall& call)
{
    const std::string url = toLowerCase(call.url);
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        return HttpFailure(HttpFailure::Kind::Security, "Only http and https are allowed");
    }
    const auto isBroken = [](const HttpHeader& header) { return breaksLine(header.name) || breaksLine(header.value); };
    if (breaksLine(call.method) || breaksLine(call.url) || std::ranges::any_of(call.headers, isBroken)) {
        return HttpFailure(HttpFailure::Kind::Security, "The request's head holds a line break");
    }
    return std::nullopt;
}

}

void HttpTransport::Exchange::report(const HttpEvent& event)
{
    guarded("an HTTP event", [&] {
        if (std::holds_alternative<HttpEnd>(event) || std::holds_alternative<HttpFailure>(event)) {
            // The watch stops before the last event goes out, so that no time-out follows it.
            _watch.cancelAll();
            callOnce(event);
        } else {
            // Only the silence starts over; _seconds runs on towards the total limit.
            _silentSeconds = 0;
            (*this)(event);
        }
    });
}

void HttpTransport::Exchange::watchTime(std::weak_ptr<Exchange> self, std::optional<Seconds> limit)
{
    // The exchange owns the timer through _watch, so a shared pointer here would keep it alive in
    // a circle. The locked one holds it while the listener runs.
    every(_watch, 1s, [this, self = std::move(self), limit] {
        const auto exchange = self.lock();
        if (!exchange) {
            return;
        }
        ++_seconds;
        if (++_silentSeconds >= IDLE_TIMEOUT.count()) {
            report(HttpFailure(HttpFailure::Kind::Io, "The server has sent nothing for too long"));
        } else if (limit && _seconds >= limit->count()) {
            report(HttpFailure(HttpFailure::Kind::Io, "The server has taken too long to answer"));
        }
    });
}

Handle HttpTransport::open(Lifetime& owner, HttpCall call, std::function<void(const HttpEvent&)> listener)
{
    return begin(owner, std::move(call), std::move(listener), std::nullopt);
}

Handle HttpTransport::begin(Lifetime& owner, HttpCall call, std::function<void(const HttpEvent&)> listener,
                            std::optional<Seconds> limit)
{
    const auto exchange = std::make_shared<Exchange>(owner, std::move(listener));
    if (const auto failure = refusal(call)) {
        // Even a refusal waits for the next frame, so that the caller has its handle or promise
        // first.
        nextFrame(owner, [exchange, failure] { exchange->report(*failure); });
    } else if (exchange->active()) {
        const Seconds begun = now();
        while (!_begun.empty() && _begun.front() <= begun - METERED) {
            _begun.pop_front();
        }
        // Refused calls are not counted. Appending in order of time keeps the deque sorted, which
        // the search in calmFrom() needs.
        _begun.push_back(begun);
        exchange->watchTime(exchange, limit);
        start(std::move(call), exchange);
    }
    return Handle(std::shared_ptr<Registration>(exchange, static_cast<Registration*>(exchange.get())));
}

Seconds HttpTransport::calmFrom(std::size_t most) const
{
    const Seconds at = now();
    // With `most` 2, starts at 10, 20 and 30 s and now 40 s, three are held, so the answer is 10 +
    // 60 = 70 s. At 70 s the first no longer counts.
    const auto counted = std::ranges::upper_bound(_begun, at - METERED);
    const auto held = static_cast<std::size_t>(_begun.end() - counted);
    // The span holds no more than `most` once every exchange older than the `most` latest has left it.
    return held <= most ? at : *(_begun.end() - static_cast<std::ptrdiff_t>(most) - 1) + METERED;
}

Promise<HttpReply> HttpTransport::send(Lifetime& owner, HttpCall call)
{
    const Deferred<HttpReply> result;
    // Shared and made first, because the collector must be able to cancel an exchange whose handle
    // begin() has yet to return.
    const auto handle = std::make_shared<Handle>();
    auto collect = [result, handle, reply = HttpReply()](const HttpEvent& event) mutable {
        if (const auto* head = std::get_if<HttpHead>(&event)) {
            reply.status = head->status;
            reply.headers = head->headers;
        } else if (const auto* chunk = std::get_if<HttpChunk>(&event)) {
            reply.body += chunk->bytes;
            // Tested after appending, so the body can pass the limit by one chunk before the
            // exchange is dropped.
            if (reply.body.size() > MAX_BODY_BYTES) {
                handle->cancel();
                result.reject(std::make_shared<HttpFailure>(HttpFailure::Kind::Io, "The reply is too large"));
            }
        } else if (const auto* failure = std::get_if<HttpFailure>(&event)) {
            result.reject(std::make_shared<HttpFailure>(*failure));
        } else {
            result.resolve(std::move(reply));
        }
    };
    *handle = begin(owner, std::move(call), std::move(collect), TOTAL_LIMIT);
    return result.promise();
}

}
