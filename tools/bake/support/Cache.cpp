/*
 * Keeps each result in a file named by a digest of version and recipe, and runs `make` only when
 * that file is missing or empty. The files' modification times serve as times of last use:
 * `obtain` renews them on a hit, and `prune` goes by them.
 */
#include "tools/bake/support/Cache.hpp"

#include <algorithm>

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr uintmax_t SIZE_LIMIT = uintmax_t{1} << 30;

}

Cache::Cache(Path folder, std::string version)
    : _folder(std::move(folder))
    , _version(std::move(version))
{
}

Bytes Cache::obtain(std::string_view recipe, const std::function<Bytes()>& make) const
{
    // The inner digest has a fixed length, so no other split between version and recipe can
    // produce the same joined text.
    const Path entry = _folder / (digest(_version + digest(recipe)) + ".baked");
    if (auto bytes = tryReadFile(entry); bytes && !bytes->empty()) {
        // Another bake may have pruned the entry by now, which does no harm.
        std::error_code ignored;
        fs::last_write_time(entry, fs::file_time_type::clock::now(), ignored);
        return std::move(*bytes);
    }
    Bytes bytes = make();
    writeFile(entry, bytes);
    return bytes;
}

void Cache::prune() const
{
    std::error_code error;
    std::vector<std::pair<fs::file_time_type, Path>> entries;
    for (const Path& path : filesUnder(_folder)) {
        if (path.extension() == ".baked") {
            entries.emplace_back(fs::last_write_time(path, error), path);
        }
    }
    // Sorting through reverse iterators puts the newest first.
    std::sort(entries.rbegin(), entries.rend());

    uintmax_t total = 0;
    for (const auto& [lastUse, path] : entries) {
        const uintmax_t size = fs::file_size(path, error);
        total += error ? 0 : size;
        // `total` still counts removed entries, so once the limit is passed all older ones go too.
        // With sizes of 600, 300 and 200 MiB, newest first, the third brings the total to 1100 and
        // is dropped.
        if (total > SIZE_LIMIT) {
            fs::remove(path, error);
        }
    }
}

}
