/*
 * Reads and writes whole files and lists folders. `tryReadFile` reports failure by an empty
 * optional, while `readFile` and `writeFile` throw an `Error` that names the path.
 */
#include "tools/bake/support/Files.hpp"

#include "tools/bake/support/Error.hpp"

#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace bake {

std::optional<Bytes> tryReadFile(const Path& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    Bytes bytes(size, '\0');
    // Reading fewer bytes than `size` sets the fail bit, so a file that shrank meanwhile counts as
    // unreadable. An empty file succeeds with empty bytes.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

Bytes readFile(const Path& path)
{
    if (auto bytes = tryReadFile(path)) {
        return std::move(*bytes);
    }
    throw Error("cannot read {}", path.string());
}

void writeFile(const Path& path, std::string_view bytes)
{
    std::filesystem::create_directories(path.parent_path());
    // The draft lies in the target's own folder because a rename can't cross file systems. The
    // thread id keeps parallel writers apart, and the leading dot hides the draft from
    // `filesUnder`.
    const Path draft = path.parent_path() / fmt::format(".draft-{}", gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so the check below also catches errors that show up only then.
    file.close();
    if (!file) {
        std::filesystem::remove(draft);
        throw Error("cannot write {}", path.string());
    }
    std::filesystem::rename(draft, path);
}

std::vector<Path> filesUnder(const Path& folder)
{
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.path().filename().string().starts_with('.') && entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order.
    std::sort(files.begin(), files.end());
    return files;
}

}
