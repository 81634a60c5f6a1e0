#pragma once

#include "engine/core/Text.hpp"

namespace engine {

/// Texts that survive a restart, in stores that are told apart by name. A write is durable when it returns, unless the
/// device has no room for it: then it is kept, and reads see it, until there is room.
class Storage {
public:
    virtual ~Storage() = default;

    virtual OptionalText read(std::string_view store, std::string_view key) = 0;

    /// Writing none removes the entry.
    virtual void write(std::string_view store, std::string_view key, const OptionalText& value) = 0;
};

}
