/*
 * Gives a test its own folder under the system's temporary one, for as long as the object lives.
 */
#include "tests/support/TemporaryFolder.hpp"

#include "engine/core/Error.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace testing_support {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder()
    : _path(fs::temp_directory_path() / "reelhaven-test-XXXXXX")
{
    // Replaces the X's in place, so _path then holds the real name.
    if (!mkdtemp(_path.data())) {
        throw engine::Error("Cannot make " + _path);
    }
}

TemporaryFolder::~TemporaryFolder()
{
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void TemporaryFolder::write(const std::string& file, std::string_view bytes) const
{
    const fs::path location = fs::path(_path) / file;
    fs::create_directories(location.parent_path());
    std::ofstream(location, std::ios::binary) << bytes;
}

}
