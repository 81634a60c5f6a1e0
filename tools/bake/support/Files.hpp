#pragma once

#include "tools/bake/support/Bytes.hpp"

#include <filesystem>
#include <optional>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

std::optional<Bytes> tryReadFile(const Path& path);
Bytes readFile(const Path& path);

/// Makes the folders and replaces the file in one step, so that nobody ever reads half of it.
void writeFile(const Path& path, std::string_view bytes);

/// Every file below the folder but the hidden ones, in name order. A missing folder has none.
std::vector<Path> filesUnder(const Path& folder);

}
