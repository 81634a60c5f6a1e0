#pragma once

#include <string>
#include <string_view>

// What the targets of readers of files share: a folder of their own, and zlib streams to wrap fuzzed bytes in.
namespace fuzzing {

/// A folder of this process, emptied for every input, in memory where the machine allows it. It goes with the process.
const std::string& scratchFolder();

/// Empties the scratch folder and returns it.
const std::string& emptyScratchFolder();

void writeFile(const std::string& path, std::string_view bytes);
std::string readFile(const std::string& path);

/// The bytes as one zlib stream, so that a reader of packed files gets past its unpacking to what it really reads.
std::string deflated(std::string_view bytes);

}
