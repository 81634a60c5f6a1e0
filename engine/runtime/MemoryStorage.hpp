#pragma once

#include "engine/runtime/Storage.hpp"

#include <map>

namespace engine {

/// Storage that lasts as long as the object does.
class MemoryStorage final : public Storage {
public:
    OptionalText read(std::string_view store, std::string_view key) override;
    void write(std::string_view store, std::string_view key, const OptionalText& value) override;

private:
    std::map<std::pair<std::string, std::string>, OptionalText> _entries;
};

}
