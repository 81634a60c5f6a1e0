#pragma once

#include "engine/core/Error.hpp"
#include "engine/core/Text.hpp"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace sandbox {

/// The file's bytes, or none if it cannot be read.
engine::OptionalText readFile(const std::string& path);

/// Replaces the file in one step, so that a crash leaves either the old or the new one. Only its owner may read it.
/// Throws an Error if that fails.
void replaceFile(const std::string& path, std::string_view bytes);

/// Replaces one file, as replaceFile does, on a thread of its own: a disk that takes seconds to sync holds up nobody.
/// Of the contents handed in while a write runs, only the latest is written after it.
class FileWriter {
public:
    explicit FileWriter(std::string path);

    /// Writes what was handed in last, and then stops.
    ~FileWriter();

    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    /// Throws the Error of an earlier write that failed, which is then forgotten.
    void write(std::string contents);

    /// Waits until what was handed in is on the disk. Throws as write does.
    void flush();

private:
    void serve(const std::stop_token& stop);
    void throwFailure();

    const std::string _path;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::optional<std::string> _pending;
    bool _writing = false;
    std::optional<engine::Error> _failure;
    std::jthread _thread;
};

}
