#include "sandbox/server/Files.hpp"

#include "engine/core/Error.hpp"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace sandbox {

engine::OptionalText readFile(const std::string& path)
{
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void replaceFile(const std::string& path, std::string_view bytes)
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    std::string draft = path + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0) {
        throw engine::Error("Cannot write beside " + path);
    }
    const bool written = write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
    close(file);
    if (!written || std::rename(draft.c_str(), path.c_str()) != 0) {
        std::filesystem::remove(draft, ignored);
        throw engine::Error("Cannot write " + path);
    }
}

}
