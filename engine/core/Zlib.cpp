/*
 * Unpacks a whole zlib stream into one string, a chunk at a time, and stops as soon as the output
 * passes the caller's limit.
 */
#include "engine/core/Zlib.hpp"

#include "engine/core/Error.hpp"

#include <zlib.h>

#include <algorithm>

namespace engine {

std::string inflate(std::string_view packed, std::size_t limit)
{
    constexpr std::size_t CHUNK = std::size_t{256} * 1024;

    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    if (inflateInit(&stream) != Z_OK) {
        throw Error("Cannot start to unpack");
    }
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&stream, inflateEnd);

    // Reserved pages cost nothing until they are written, and growing would copy a whole atlas.
    std::string unpacked;
    unpacked.reserve(limit + 1);
    int status = Z_OK;
    while (status == Z_OK && stream.total_out <= limit) {
        // The extra byte tells output that just fits from too much: with a limit of 10, a stream
        // of 11 bytes brings total_out to 11 and is refused.
        unpacked.resize(std::min(stream.total_out + CHUNK, limit + 1));
        stream.next_out = reinterpret_cast<Bytef*>(unpacked.data()) + stream.total_out;
        stream.avail_out = static_cast<uInt>(unpacked.size() - stream.total_out);
        status = ::inflate(&stream, Z_NO_FLUSH);
    }
    if (stream.total_out > limit) {
        throw Error("Packed data is too large");
    }
    // Input cut short lands here too, with Z_BUF_ERROR once zlib can get no further.
    if (status != Z_STREAM_END) {
        throw Error("Packed data is damaged");
    }
    unpacked.resize(stream.total_out);
    return unpacked;
}

}
