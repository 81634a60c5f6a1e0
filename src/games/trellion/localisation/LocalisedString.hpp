#pragma once

#include <string>
#include <string_view>

namespace reelhaven {

/// A text key that a constant descriptor can hold. The phrase is looked up each time that it is read.
class LocalisedString {
public:
    /// The key must outlive it, as the constants of Language do.
    explicit constexpr LocalisedString(std::string_view key, bool makeUppercase = false)
        : _key(key)
        , _makeUppercase(makeUppercase)
    {
    }

    std::string toString() const;
    constexpr LocalisedString toUpperCase() const { return LocalisedString(_key, true); }

private:
    std::string_view _key;
    bool _makeUppercase;
};

constexpr LocalisedString T(std::string_view key)
{
    return LocalisedString(key);
}

}
