/*
 * Queues protocol lines for one client and writes them to whichever HTTP answer is currently
 * bound. send() appends to the waiting text and flush() hands it on: a streaming answer stays
 * open, while a polling answer closes once it has carried a batch or its idle time is up. Between
 * answers the lines pile up until bind() attaches the next one. The timers in _answer belong to
 * the current answer and are cancelled with it.
 */
#include "sandbox/server/push/PushSession.hpp"

#include "engine/core/Loop.hpp"

#include <fmt/core.h>

namespace sandbox {
namespace {

constexpr int KEEP_ALIVE_MILLIS = 5000;
constexpr int REQUEST_LIMIT = 50'000;
constexpr engine::Seconds REBIND_TIMEOUT = 30s;
constexpr std::size_t MAX_WAITING_BYTES = std::size_t{8} * 1024 * 1024;

// An empty value becomes "$", because an empty field already means "unchanged" to the client. The
// characters #, $ and ^ are escaped only in first place, so "$5|a" becomes "%245%7Ca" while "a$"
// stays as it is.
std::string encodeValue(std::string_view value)
{
    if (value.empty()) {
        return "$";
    }
    std::string encoded;
    for (const char letter : value) {
        const std::string_view reserved = encoded.empty() ? "%|\r\n#$^" : "%|\r\n";
        if (reserved.find(letter) == std::string_view::npos) {
            encoded += letter;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<int>(letter));
        }
    }
    return encoded;
}

}

PushSession::PushSession(std::string id)
    : _id(std::move(id))
{
}

void PushSession::bind(ResponderPtr responder, Binding binding)
{
    // Must come before the new binding is stored: it cancels the old answer's timers and closes
    // that answer with a LOOP line that still carries the old polling interval.
    release();
    _responder = std::move(responder);
    _binding = binding;
    _responder->begin(status::OK, {{"Content-Type", "text/plain; charset=UTF-8"}, {"Cache-Control", "no-store"}});
    _responder->write(fmt::format("CONOK,{},{},{},*\r\n", _id, REQUEST_LIMIT, KEEP_ALIVE_MILLIS));
    if (binding.polling) {
        engine::after(_answer, binding.idle, [this] { release(); });
    } else {
        engine::every(_answer, engine::Milliseconds(KEEP_ALIVE_MILLIS), [this] { send("PROBE"); });
    }
    flush();
}

void PushSession::send(const std::string& line)
{
    _waiting += line + "\r\n";
    _waiting.size() > MAX_WAITING_BYTES ? abort() : flush();
}

void PushSession::publish(std::string_view item, const std::string& contentType, std::string_view body)
{
    for (auto& [number, subscription] : _subscriptions) {
        if (subscription.item != item) {
            continue;
        }
        // New slots hold no value, so the first update sends each field in full, even an empty
        // one.
        subscription.lastValues.resize(subscription.fields.size());
        std::vector<std::string> values;
        values.reserve(subscription.fields.size());
        for (std::size_t position = 0; position < subscription.fields.size(); ++position) {
            const std::string value(subscription.fields[position] == "body" ? body : contentType);
            // An empty value tells the client that the field is unchanged.
            const bool same = std::exchange(subscription.lastValues[position], value) == value;
            values.push_back(same ? "" : encodeValue(value));
        }
        send(fmt::format("U,{},1,{}", number, engine::join(values, "|")));
    }
}

void PushSession::end(const std::string& line)
{
    if (_responder) {
        _responder->write(_waiting + line + "\r\n");
        _responder->end();
    }
    abort();
}

void PushSession::abort()
{
    if (const auto responder = std::exchange(_responder, nullptr)) {
        responder->abort();
    }
    _answer.end();
    _waiting.clear();
    _ended = true;
}

void PushSession::setSilent(bool silent)
{
    _silent = silent;
    flush();
}

bool PushSession::isOver() const
{
    // While an answer is bound its connection decides; otherwise the time since release() does.
    return _ended || (_responder ? !_responder->isOpen() : engine::now() - _releasedAt > REBIND_TIMEOUT);
}

void PushSession::flush()
{
    if (!_responder || _silent || _waiting.empty()) {
        return;
    }
    _responder->write(std::exchange(_waiting, {}));
    if (_binding.polling) {
        release();
    }
}

void PushSession::release()
{
    _answer.cancelAll();
    _releasedAt = engine::now();
    if (const auto responder = std::exchange(_responder, nullptr)) {
        responder->write(fmt::format("LOOP,{}\r\n", _binding.pollingMillis));
        responder->end();
    }
}

}
