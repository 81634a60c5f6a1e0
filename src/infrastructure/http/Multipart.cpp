/*
 * Collects files in memory and renders them as one multipart/form-data POST. Building the call
 * first picks a boundary that the file contents do not hold, then writes a part for each file in
 * the order of adding, and ends with the closing delimiter.
 */
#include "infrastructure/http/Multipart.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/Text.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace reelhaven {

Multipart::Multipart(std::string url, engine::Random& random)
    : _url(std::move(url))
    , _random(random)
{
}

void Multipart::addFile(std::string name, std::string bytes, std::string contentType, std::string fileName)
{
    _files.push_back({std::move(name), std::move(bytes), std::move(contentType), std::move(fileName)});
}

engine::HttpCall Multipart::request() const
{
    const std::string boundary = chooseBoundary();
    std::string body;
    for (const File& file : _files) {
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"; filename=\"{}\"\r\n"
                            "Content-Type: {}\r\n\r\n{}\r\n",
                            boundary, file.name, file.fileName, file.contentType, file.bytes);
    }
    // Without files the body is this line alone: the boundary 42 gives "--42--".
    body += fmt::format("--{}--\r\n", boundary);
    return {.method = "POST",
            .url = _url,
            .headers = {{"Content-type", "multipart/form-data; boundary=" + boundary}},
            .body = std::move(body)};
}

std::string Multipart::chooseBoundary() const
{
    constexpr std::size_t HIGHEST = 100'000'000;
    while (true) {
        std::string boundary = std::to_string(_random.below(HIGHEST + 1));
        // The leading "--" belongs to the search, so a bare number inside a picture does not rule
        // that number out. Without files the first draw is taken.
        if (std::ranges::none_of(_files,
                                 [&](const File& file) { return engine::contains(file.bytes, "--" + boundary); })) {
            return boundary;
        }
    }
}

}
