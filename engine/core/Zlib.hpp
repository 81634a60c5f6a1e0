#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Unpacks one zlib stream. Throws an Error if it is damaged, cut short or unpacks to more than the limit.
std::string inflate(std::string_view packed, std::size_t limit);

}
