#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

// Checks on texts. The display helpers are in goodies/StringUtils.hpp.

namespace reelhaven::StringUtils {

/// True for none, the empty text and a single blank.
inline bool isNullOrEmpty(std::optional<std::string_view> text)
{
    return !text || text->empty() || *text == " ";
}

inline bool containsAnyOf(std::string_view text, std::initializer_list<std::string_view> candidates)
{
    for (const std::string_view candidate : candidates) {
        if (text.find(candidate) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

}
