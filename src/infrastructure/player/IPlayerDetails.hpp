#pragma once

#include <cstdint>
#include <string>

namespace reelhaven {

/// A player's name and level, as the information lookup reports them.
struct MutablePlayerDetails {
    std::string id;
    std::string name;
    std::uint32_t level = 0;

    std::string toString() const
    {
        return "MutablePlayerDetails{id=" + id + ",name=" + name + ",level=" + std::to_string(level) + "}";
    }
};

using IPlayerDetails = const MutablePlayerDetails;

}
