/*
 * Checks how a link starts before the platform's launch gets it.
 */
#include "engine/runtime/System.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Text.hpp"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr Logger LOG("engine.UrlOpener");
constexpr std::array ALLOWED_STARTS{"http://", "https://", "mailto:",     "market://",
                                    "amzn://", "itms://",  "itms-apps://"};

}

void UrlOpener::open(const std::string& url)
{
    const std::string lowered = toLowerCase(url);
    const bool allowed =
        std::ranges::any_of(ALLOWED_STARTS, [&](const char* start) { return lowered.starts_with(start); });
    // Unsigned, since a signed char would make UTF-8 bytes negative and refuse them as control
    // characters.
    if (allowed && std::ranges::none_of(url, [](unsigned char c) { return c < ' '; })) {
        launch(url);
    } else {
        LOG.warn("Refused to open a link that is not for a browser, a mail program or a store");
    }
}

}
