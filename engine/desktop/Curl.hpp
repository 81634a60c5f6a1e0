#pragma once

#include "engine/desktop/Owned.hpp"

#include <curl/curl.h>

#include <optional>
#include <string>

namespace engine {

/// A set of transfers that make progress together, without ever blocking.
class CurlMulti {
public:
    struct Outcome {
        CURL* transfer;
        CURLcode result;
    };

    CurlMulti();
    ~CurlMulti();
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    CURLM* handle() const { return _multi; }

    /// Does whatever can be done without waiting.
    void perform();
    std::optional<Outcome> nextFinished();

private:
    CURLM* _multi;
};

/// One transfer. It belongs to its set, and is dropped when this object goes.
class CurlEasy {
public:
    CurlEasy(CurlMulti& multi, const std::string& url);
    ~CurlEasy();
    CurlEasy(const CurlEasy&) = delete;
    CurlEasy& operator=(const CurlEasy&) = delete;

    CURL* handle() const { return _easy.get(); }

    template <typename Value>
    void set(CURLoption option, Value value)
    {
        curl_easy_setopt(handle(), option, value);
    }

    void start();

private:
    CurlMulti& _multi;
    Owned<CURL, curl_easy_cleanup> _easy;
};

}
