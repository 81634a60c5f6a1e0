/*
 * Checks that FileWriter leaves the latest contents on disk, and that flush hands a failed write
 * to its caller.
 */
#include "sandbox/server/Files.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace sandbox {
namespace {

TEST(FileWriter, WritesTheLatestContentsAndIsDoneWhenFlushedOrEnded)
{
    const testing_support::TemporaryFolder folder;
    const std::string path = folder.path() + "/state/sandbox.json";
    {
        FileWriter writer(path);
        for (int version = 1; version <= 50; ++version) {
            writer.write("version " + std::to_string(version));
        }
        writer.flush();
        EXPECT_EQ(readFile(path), "version 50");

        // No flush follows, so the destructor at the end of this block has to write it.
        writer.write("last words");
    }
    EXPECT_EQ(readFile(path), "last words");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() + "/state"), {}), 1)
        << "A draft was left beside the file";
}

TEST(FileWriter, AFailedWriteIsReportedOnceToTheCallerAndTheNextOneSucceeds)
{
    const testing_support::TemporaryFolder folder;
    const std::string blocker = folder.path() + "/taken";
    // A plain file stands where the parent folder should be, so the write fails until it is
    // removed.
    replaceFile(blocker, "a file where a folder should be");
    const std::string path = blocker + "/sandbox.json";

    FileWriter writer(path);
    writer.write("lost");
    EXPECT_THROW(writer.flush(), engine::Error);
    // The first flush has already handed over the failure, so the second finds nothing to report.
    EXPECT_NO_THROW(writer.flush());

    std::filesystem::remove(blocker);
    writer.write("kept");
    writer.flush();
    EXPECT_EQ(readFile(path), "kept");
}

}
}
