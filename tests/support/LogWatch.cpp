/*
 * An observer collects every entry as it is logged, and the verdict falls only in the destructor.
 * An allowance or expectation may therefore be stated before or after its entry, as long as the
 * watch still lives.
 */
#include "tests/support/LogWatch.hpp"

#include "engine/core/Text.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace testing_support {

LogWatch::LogWatch()
{
    const bool print = std::getenv("REELHAVEN_TEST_LOG") != nullptr;
    engine::Log::addObserver(_lifetime, [this, print](const engine::LogEntry& entry) {
        // An entry of the "MissingAssets" logger is a fault whatever its level.
        const bool isFault = entry.level >= engine::LogLevel::Error || entry.logger == "MissingAssets";
        _entries.push_back({isFault, std::string(entry.text)});
        if (print) {
            fmt::print("{} {}: {}\n", engine::nameOf(entry.level), entry.logger, entry.text);
        }
    });
}

LogWatch::~LogWatch()
{
    for (const Entry& entry : _entries) {
        if (entry.isFault) {
            const auto matches = [&](const std::string& text) { return engine::contains(entry.text, text); };
            EXPECT_TRUE(std::ranges::any_of(_allowed, matches)) << "Unexpected error in the log: " << entry.text;
            // One fault meets every expectation whose text it contains: "cannot load a.png"
            // strikes out both "cannot load" and "a.png". Entries that are no faults meet none.
            std::erase_if(_expected, matches);
        }
    }
    for (const std::string& text : _expected) {
        ADD_FAILURE() << "No error in the log contains: " << text;
    }
}

void LogWatch::allowErrors(std::string text)
{
    _allowed.push_back(std::move(text));
}

void LogWatch::expectError(std::string text)
{
    // Without this the expected entry would itself fail the test. The text is copied here, and may
    // be moved only afterwards.
    allowErrors(text);
    _expected.push_back(std::move(text));
}

int LogWatch::count(std::string_view text) const
{
    return static_cast<int>(
        std::ranges::count_if(_entries, [&](const Entry& entry) { return engine::contains(entry.text, text); }));
}

std::vector<std::string> LogWatch::entries(std::string_view text) const
{
    std::vector<std::string> texts;
    for (const Entry& entry : _entries) {
        if (engine::contains(entry.text, text)) {
            texts.push_back(entry.text);
        }
    }
    return texts;
}

}
