/*
 * Reads and atomically replaces whole files, and moves the replacing to a background thread.
 * FileWriter has a single slot for waiting contents: write() fills it, the thread empties it, and
 * one mutex guards the slot, the writing flag and the last failure. Failures on the thread come
 * back to the caller through its next write() or flush().
 */
#include "sandbox/server/Files.hpp"

#include "engine/core/Error.hpp"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace sandbox {

engine::OptionalText readFile(const std::string& path)
{
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // An empty file gives an empty text, not none.
    return std::move(bytes).str();
}

void replaceFile(const std::string& path, std::string_view bytes)
{
    std::error_code ignored;
    // An error here is ignored, since without the folder mkstemp fails next and that is reported.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    // The draft lies in the same folder because a rename is atomic only within one file system.
    std::string draft = path + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0) {
        throw engine::Error("Cannot write beside " + path);
    }
    // The bytes must be on the disk before the rename, or a crash could leave the new name on an
    // incomplete file. A partial write counts as a failure.
    const bool written = write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
    close(file);
    if (!written || std::rename(draft.c_str(), path.c_str()) != 0) {
        std::filesystem::remove(draft, ignored);
        throw engine::Error("Cannot write " + path);
    }
}

FileWriter::FileWriter(std::string path)
    : _path(std::move(path))
    , _thread([this](const std::stop_token& stop) { serve(stop); })
{
}

FileWriter::~FileWriter()
{
    _thread.request_stop();
    _thread.join();
}

void FileWriter::write(std::string contents)
{
    const std::scoped_lock lock(_mutex);
    // If this throws, the new contents have not been taken, and the caller has to hand them in
    // again.
    throwFailure();
    _pending = std::move(contents);
    _changed.notify_all();
}

void FileWriter::flush()
{
    std::unique_lock lock(_mutex);
    // Both are checked because the thread empties the slot before it starts to write.
    _changed.wait(lock, [this] { return !_pending && !_writing; });
    throwFailure();
}

// The caller must hold the mutex.
void FileWriter::throwFailure()
{
    if (_failure) {
        throw std::exchange(_failure, std::nullopt).value();
    }
}

void FileWriter::serve(const std::stop_token& stop)
{
    std::unique_lock lock(_mutex);
    while (true) {
        // A stop request also ends this wait, but the thread returns only when nothing is pending,
        // so the last contents still get written.
        _changed.wait(lock, stop, [this] { return _pending.has_value(); });
        if (!_pending) {
            return;
        }
        const std::string contents = std::exchange(_pending, std::nullopt).value();
        _writing = true;
        // The lock is released during the slow write, so write() can go on replacing the pending
        // contents. If B and C arrive while A is being written, only C follows.
        lock.unlock();
        std::optional<engine::Error> failure;
        try {
            replaceFile(_path, contents);
        } catch (const engine::Error& error) {
            failure = error;
        }
        lock.lock();
        _writing = false;
        if (failure) {
            _failure = std::move(failure);
        }
        _changed.notify_all();
    }
}

}
