#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace bake {

/// A fault in the sources or their surroundings. Its text is all that the artist gets to see.
class Error : public std::runtime_error {
public:
    template <typename... Arguments>
    explicit Error(fmt::format_string<Arguments...> format, Arguments&&... arguments)
        : std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...))
    {
    }
};

/// Runs `work`, and puts `place` in front of the text of any error that it throws.
template <typename Work>
auto within(std::string_view place, Work&& work)
{
    try {
        return work();
    } catch (const Error& error) {
        throw Error("{}: {}", place, error.what());
    }
}

}
