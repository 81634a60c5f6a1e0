// The game's storage file, damaged or cut short. Whatever storage.db holds, the storage opens, and whatever damage its
// first read or write meets, the storage sets the damaged file aside as it was; what is written to it then reads back.
#include "engine/desktop/SqliteStorage.hpp"
#include "fuzz/support/Files.hpp"
#include "fuzz/support/Fuzzing.hpp"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string key = input.ConsumeRandomLengthString(16);
    const std::string value = input.ConsumeRandomLengthString(64);
    const std::string file = input.ConsumeRemainingBytesAsString();

    const std::string& folder = fuzzing::emptyScratchFolder();
    const std::string path = folder + "/storage.db";
    fuzzing::writeFile(path, file);

    const bool used = fuzzing::accepts([&] {
        engine::SqliteStorage storage(folder);
        storage.read("settings", key);
        storage.write("settings", key, value);
        if (storage.read("settings", key) != value) {
            fuzzing::fail("what was written reads back otherwise");
        }
        storage.write("settings", key, std::nullopt);
        if (storage.read("settings", key)) {
            fuzzing::fail("a removed entry is still there");
        }
    });
    if (!used) {
        fuzzing::fail("the storage failed on a damaged file rather than set it aside");
    }
    if (std::filesystem::exists(path + ".corrupt") && fuzzing::readFile(path + ".corrupt") != file) {
        fuzzing::fail("the damaged file was not set aside as it was");
    }
    return 0;
}
