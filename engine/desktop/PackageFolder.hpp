#pragma once

#include <cstddef>
#include <string>

namespace engine {

/// The folder that holds the installed files. It may be read from any thread.
class PackageFolder {
public:
    explicit PackageFolder(std::string root);

    /// The folder of the running program.
    static PackageFolder besideProgram();

    /// Where the file is on this machine. Throws an Error for a path that leads out of the folder.
    std::string locate(const std::string& path) const;

    /// The file's bytes, or the first of them. Throws an Error that names the path.
    std::string read(const std::string& path, std::size_t limit = std::string::npos) const;

private:
    std::string _root;
};

}
