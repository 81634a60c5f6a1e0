#pragma once

#include <optional>
#include <string_view>

namespace reelhaven {

/// One text of the user interface in each language. "{0}" marks an argument and "{asset:name}" a picture.
struct TextEntry {
    std::string_view key;
    std::string_view en;
    std::string_view de;
    std::string_view ru;

    /// None for a language that the table does not have. An empty text is a text.
    std::optional<std::string_view> in(std::string_view language) const;
};

/// Null for a key without an entry.
const TextEntry* findTextEntry(std::string_view key);

}
