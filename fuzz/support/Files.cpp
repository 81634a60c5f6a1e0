/*
 * Gives fuzz targets a scratch folder per process, reads and writes whole files, and packs bytes
 * with zlib. The folder is made on the first request and removed at normal exit; a failed write or
 * packing ends the run through `fail`.
 */
#include "fuzz/support/Files.hpp"

#include "fuzz/support/Fuzzing.hpp"

#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fuzzing {
namespace {

namespace fs = std::filesystem;

struct Scratch {
    Scratch()
    {
        const fs::path memory = "/dev/shm";
        const fs::path base = fs::is_directory(memory) ? memory : fs::temp_directory_path();
        // The process id keeps fuzzers that run side by side out of each other's files.
        path = (base / ("reelhaven-fuzz-" + std::to_string(getpid()))).string();
        fs::create_directories(path);
    }

    ~Scratch()
    {
        // With an error code, a failed removal is not thrown out of the destructor, which would
        // end the program.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    std::string path;
};

}

const std::string& scratchFolder()
{
    static const Scratch scratch;
    return scratch.path;
}

const std::string& emptyScratchFolder()
{
    const std::string& folder = scratchFolder();
    for (const auto& entry : fs::directory_iterator(folder)) {
        fs::remove_all(entry.path());
    }
    return folder;
}

void writeFile(const std::string& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out write errors that would otherwise stay in the buffer until the file
    // closes unchecked.
    if (!file.flush()) {
        fail("a file of the scratch folder cannot be written");
    }
}

std::string readFile(const std::string& path)
{
    std::ostringstream bytes;
    // A file that cannot be opened reads as an empty string, just like an empty one.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

std::string deflated(std::string_view bytes)
{
    // Goes in as the room available and comes back as the length used, to which the string is then
    // cut.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK) {
        fail("zlib cannot pack the input");
    }
    packed.resize(size);
    return packed;
}

}
