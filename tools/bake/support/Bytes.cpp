/*
 * Packs numbers into byte strings and reads them back, compresses and restores data through zlib,
 * and hashes content. Failures of zlib surface as `Error`.
 */
#include "tools/bake/support/Bytes.hpp"

#include "tools/bake/support/Error.hpp"

#define ZLIB_CONST
#include <openssl/sha.h>
#include <zlib.h>

#include <array>

namespace bake {

// The lowest byte goes first, so 0x1234 with size 2 appends 0x34, 0x12. Bytes beyond `size` are
// dropped, and `size` must not exceed 4.
void appendLittleEndian(Bytes& bytes, uint32_t value, int size)
{
    for (int index = 0; index < size; ++index) {
        bytes += static_cast<char>(value >> (8 * index));
    }
}

uint32_t readLittleEndian(std::string_view bytes, size_t offset)
{
    uint32_t value = 0;
    for (size_t index = 0; index < 4; ++index) {
        // The cast to `uint8_t` keeps a byte above 0x7f from spreading its sign over the higher
        // bits. `at` throws `std::out_of_range` when fewer than four bytes remain.
        value |= uint32_t{static_cast<uint8_t>(bytes.at(offset + index))} << (8 * index);
    }
    return value;
}

Bytes deflated(std::string_view bytes)
{
    // Higher levels take three times as long over an atlas and save a tenth.
    constexpr int LEVEL = 3;
    uLongf size = compressBound(bytes.size());
    Bytes stream(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  bytes.size(), LEVEL) != Z_OK) {
        throw Error("zlib could not compress");
    }
    // `compress2` has replaced the upper bound in `size` with the length it really wrote.
    stream.resize(size);
    return stream;
}

Bytes inflated(std::string_view stream)
{
    z_stream state{.next_in = reinterpret_cast<const Bytef*>(stream.data()),
                   .avail_in = static_cast<uInt>(stream.size())};
    Bytes bytes;
    std::array<char, 1 << 16> chunk;
    int status = inflateInit(&state);
    // The unpacked size isn't known beforehand, so output is gathered chunk by chunk. A stream
    // that is cut short ends the loop with a status other than `Z_STREAM_END`, and so do corrupt
    // data and a failed `inflateInit`.
    while (status == Z_OK) {
        state.next_out = reinterpret_cast<Bytef*>(chunk.data());
        state.avail_out = chunk.size();
        status = inflate(&state, Z_NO_FLUSH);
        bytes.append(chunk.data(), chunk.size() - state.avail_out);
    }
    inflateEnd(&state);
    if (status != Z_STREAM_END) {
        throw Error("a zlib stream is damaged");
    }
    return bytes;
}

std::string digest(std::string_view bytes)
{
    std::array<unsigned char, SHA_DIGEST_LENGTH> hash;
    SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), hash.data());
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

}
