/*
 * Turns a package path into a place below the root, and reads files only through that check.
 */
#include "engine/desktop/PackageFolder.hpp"

#include "engine/core/Error.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {

PackageFolder::PackageFolder(std::string root)
    : _root(std::move(root))
{
}

PackageFolder PackageFolder::besideProgram()
{
    return PackageFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path());
}

std::string PackageFolder::locate(const std::string& path) const
{
    // A leading slash is dropped and dots are resolved before the check: "a/../b.png" becomes
    // "b.png" and passes, while "a/../../b.png" becomes "../b.png" and is refused.
    const std::filesystem::path relative = std::filesystem::path(path).relative_path().lexically_normal();
    if (relative.empty() || *relative.begin() == ".." || path.find('\0') != std::string::npos) {
        throw Error("Not a packaged file: " + path);
    }
    return _root / relative;
}

std::string PackageFolder::read(const std::string& path, std::size_t limit) const
{
    const std::string location = locate(path);
    std::error_code failure;
    const std::size_t size = std::filesystem::file_size(location, failure);
    if (!failure) {
        std::string bytes(std::min(size, limit), '\0');
        // Reading fewer bytes than asked for counts as a failure, so a file that shrinks after its
        // size was taken is not returned padded with zeros.
        if (std::ifstream(location, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
            return bytes;
        }
    }
    throw Error("Cannot read " + path);
}

}
