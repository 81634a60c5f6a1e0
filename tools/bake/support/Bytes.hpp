#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bake {

using Bytes = std::string;

void appendLittleEndian(Bytes& bytes, uint32_t value, int size = 4);
uint32_t readLittleEndian(std::string_view bytes, size_t offset);

/// One zlib stream.
Bytes deflated(std::string_view bytes);
Bytes inflated(std::string_view stream);

/// SHA-1 in hexadecimal. It names content and guards nothing.
std::string digest(std::string_view bytes);

}
