/*
 * Wraps curl's multi and easy handles, so that many transfers share one thread without blocking. A
 * CurlEasy sets up its handle and joins the set on start; perform moves the started transfers on,
 * and nextFinished hands out results until none is left. The set has to outlive its transfers,
 * because each leaves it on destruction.
 */
#include "engine/desktop/Curl.hpp"

#include "engine/core/Error.hpp"

namespace engine {
namespace {

constexpr long CONNECT_TIMEOUT_SECONDS = 30;

/// A proxy from the environment could not reach a server on this machine.
bool isOnThisMachine(const std::string& url)
{
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* host = nullptr;
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0);
    // The host stays null if the URL cannot be parsed, which then counts as another machine.
    const Owned<char, curl_free> ownedHost(host);
    const std::string_view name = host ? host : "";
    return name == "localhost" || name == "127.0.0.1" || name == "[::1]";
}

}

CurlMulti::CurlMulti()
    : _multi(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr)
{
    if (!_multi) {
        throw Error("Cannot use the network");
    }
}

CurlMulti::~CurlMulti()
{
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void CurlMulti::perform()
{
    int running = 0;
    curl_multi_perform(_multi, &running);
}

std::optional<CurlMulti::Outcome> CurlMulti::nextFinished()
{
    int remaining = 0;
    const CURLMsg* message = curl_multi_info_read(_multi, &remaining);
    // Copied out, because curl's message does not outlive the removal of its transfer.
    return message ? std::optional(Outcome{message->easy_handle, message->data.result}) : std::nullopt;
}

CurlEasy::CurlEasy(CurlMulti& multi, const std::string& url)
    : _multi(multi)
    , _easy(curl_easy_init())
{
    if (!_easy) {
        throw Error("Cannot begin a transfer");
    }
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
    set(CURLOPT_TCP_KEEPALIVE, 1L);
    // Otherwise dropping a transfer waits for its name look-up.
    set(CURLOPT_QUICK_EXIT, 1L);
    if (isOnThisMachine(url)) {
        set(CURLOPT_PROXY, "");
    }
}

CurlEasy::~CurlEasy()
{
    // This body runs before _easy is destroyed, so the handle leaves the set before it is freed.
    curl_multi_remove_handle(_multi.handle(), handle());
}

void CurlEasy::start()
{
    curl_multi_add_handle(_multi.handle(), handle());
}

}
