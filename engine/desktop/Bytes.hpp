#pragma once

#include "engine/core/Error.hpp"

#include <cstdint>
#include <string_view>

// Unsigned numbers of up to four bytes in a file's header. Reading past the end throws an Error.
namespace engine {

inline std::uint32_t byteAt(std::string_view bytes, std::size_t offset)
{
    if (offset >= bytes.size()) {
        throw Error("The file is cut short");
    }
    return static_cast<unsigned char>(bytes[offset]);
}

inline std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset, std::size_t length)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        value = value << 8U | byteAt(bytes, offset + i);
    }
    return value;
}

inline std::uint32_t littleEndianAt(std::string_view bytes, std::size_t offset, std::size_t length)
{
    std::uint32_t value = 0;
    for (std::size_t i = length; i > 0; --i) {
        value = value << 8U | byteAt(bytes, offset + i - 1);
    }
    return value;
}

}
