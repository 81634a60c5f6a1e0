/*
 * Runs HTTP exchanges on curl from the frame loop. Starting a call makes a Transfer, whose curl
 * callbacks just store head lines and body bytes. In each frame poll drops the unwanted transfers,
 * lets curl work, notes the outcomes and only then reports the news to the exchanges, so a
 * listener that starts another call does not re-enter curl from a callback.
 */
#include "engine/desktop/CurlTransport.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Text.hpp"
#include "engine/desktop/Curl.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr long MAX_REDIRECTS = 10;
constexpr std::size_t MAX_HEAD_BYTES = std::size_t{256} * 1024;
constexpr int FIRST_FINAL_STATUS = 200;

/// Only curl's fixed text for the code is used, since its detailed one can quote the URL.
HttpFailure failureOf(CURLcode result)
{
    const bool refused = result == CURLE_PEER_FAILED_VERIFICATION || result == CURLE_UNSUPPORTED_PROTOCOL;
    return {refused ? HttpFailure::Kind::Security : HttpFailure::Kind::Io, curl_easy_strerror(result)};
}

bool isRedirect(const HttpHead& head)
{
    const auto isTarget = [](const HttpHeader& header) {
        return equalsIgnoringCase(header.name, "Location") && !header.value.empty();
    };
    // A 3xx without a target is an answer in its own right, since curl has nothing to follow.
    return head.status / 100 == 3 && std::ranges::any_of(head.headers, isTarget);
}

}

/// One exchange. What arrives is kept until curl has returned, because listeners start and drop transfers.
class CurlTransport::Transfer {
public:
    Transfer(CurlMulti& multi, HttpCall call, std::shared_ptr<Exchange> exchange)
        : _call(std::move(call))
        , _exchange(std::move(exchange))
        , _easy(multi, _call.url)
    {
        _easy.set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
        _easy.set(CURLOPT_PATH_AS_IS, 1L);
        _easy.set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        _easy.set(CURLOPT_FOLLOWLOCATION, _call.followRedirects ? 1L : 0L);
        _easy.set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        _easy.set(CURLOPT_HEADERFUNCTION, receive<&Transfer::addHeadLine>);
        _easy.set(CURLOPT_HEADERDATA, this);
        _easy.set(CURLOPT_WRITEFUNCTION, receive<&Transfer::addBody>);
        _easy.set(CURLOPT_WRITEDATA, this);
        setMethodAndBody();
        setHeaders();
        _easy.start();
    }

    bool wanted() const { return _exchange->active(); }

    void note(const CurlMulti::Outcome& outcome)
    {
        if (outcome.transfer == _easy.handle()) {
            _result = outcome.result;
        }
    }

    void reportNews()
    {
        // The flag is set as it is tested, so the head is reported once, and ahead of the body.
        if (_headComplete && !std::exchange(_headReported, true)) {
            _exchange->report(_head);
        }
        if (const std::string bytes = std::exchange(_body, {}); !bytes.empty()) {
            _exchange->report(HttpChunk{bytes});
        }
        if (_result == CURLE_OK && _headComplete) {
            _exchange->report(HttpEnd{});
        } else if (_result) {
            // A transfer that curl calls successful but that brought no final head, such as one
            // that ended after a 100, is reported as a failure.
            _exchange->report(failureOf(_result == CURLE_OK ? CURLE_GOT_NOTHING : *_result));
        }
    }

private:
    template <bool (Transfer::*ADD)(std::string_view)>
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer) noexcept
    {
        // Taking fewer bytes than were offered makes curl abort the transfer, so a false from ADD
        // becomes 0 and ends it with a write error.
        return (static_cast<Transfer*>(transfer)->*ADD)({bytes, size * count}) ? size * count : 0;
    }

    void setMethodAndBody()
    {
        if (_call.method == "POST" || !_call.body.empty()) {
            _easy.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_call.body.size()));
            _easy.set(CURLOPT_POSTFIELDS, _call.body.data());
        }
        if (_call.method == "HEAD") {
            _easy.set(CURLOPT_NOBODY, 1L);
        } else if (_call.method != "POST") {
            // For a PUT with a body, the options above have already made the request a POST, and
            // this replaces just the method word. HEAD needs NOBODY instead, or curl would wait
            // for a body that never comes.
            _easy.set(CURLOPT_CUSTOMREQUEST, _call.method.c_str());
        }
    }

    void setHeaders()
    {
        // To curl, "Name:" means to leave a header out and "Name;" to send it empty.
        curl_slist* lines = curl_slist_append(nullptr, "Expect:");
        for (const auto& [name, value] : _call.headers) {
            lines = curl_slist_append(lines, join({name, value}, value.empty() ? ";" : ": ").c_str());
        }
        _headerLines.reset(lines);
        _easy.set(CURLOPT_HTTPHEADER, lines);
    }

    // Heads of interim answers and followed redirects come through here as well, and each new
    // status line throws the former head away. Lines after the final head are trailers and are
    // ignored.
    bool addHeadLine(std::string_view line)
    {
        if (_headComplete) {
            return true;
        }
        if (line.starts_with("HTTP/")) {
            _head = {};
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            _head.headers.push_back({std::string(line.substr(0, colon)), std::string(trimmed(line.substr(colon + 1)))});
        } else if (trimmed(line).empty()) {
            long status = 0;
            curl_easy_getinfo(_easy.handle(), CURLINFO_RESPONSE_CODE, &status);
            _head.status = static_cast<int>(status);
            // With followRedirects, a 302 with a Location leaves the head open for the next one;
            // without it the same 302 is final.
            _headComplete = status >= FIRST_FINAL_STATUS && !(_call.followRedirects && isRedirect(_head));
        }
        _headBytes += line.size();
        return _headBytes <= MAX_HEAD_BYTES;
    }

    bool addBody(std::string_view bytes)
    {
        _body += bytes;
        return _headComplete;
    }

    HttpCall _call;
    std::shared_ptr<Exchange> _exchange;
    Owned<curl_slist, curl_slist_free_all> _headerLines;
    HttpHead _head;
    std::size_t _headBytes = 0;
    bool _headComplete = false;
    bool _headReported = false;
    std::string _body;
    std::optional<CURLcode> _result;
    // Declared last, so that it is built after _call, whose URL it reads, and destroyed first,
    // while the body, header lines and buffers that curl points to still exist.
    CurlEasy _easy;
};

CurlTransport::CurlTransport()
    : _multi(std::make_unique<CurlMulti>())
{
    Loop::current().framePhase.connect(_lifetime, [this](Seconds) { poll(); });
}

CurlTransport::~CurlTransport() = default;

void CurlTransport::start(HttpCall call, std::shared_ptr<Exchange> exchange)
{
    _transfers.push_back(std::make_unique<Transfer>(*_multi, std::move(call), std::move(exchange)));
    _multi->perform();
}

void CurlTransport::poll()
{
    std::erase_if(_transfers, [](const auto& transfer) { return !transfer->wanted(); });
    if (_transfers.empty()) {
        return;
    }
    _multi->perform();
    while (const auto outcome = _multi->nextFinished()) {
        for (const auto& transfer : _transfers) {
            transfer->note(*outcome);
        }
    }
    // Listeners append to the list.
    for (std::size_t i = 0, count = _transfers.size(); i < count; ++i) {
        // An append may move the list's storage, which an index survives and an iterator would
        // not. The transfer itself stays put behind its pointer. New transfers lie beyond count
        // and wait for the next poll.
        _transfers[i]->reportNews();
    }
}

}
