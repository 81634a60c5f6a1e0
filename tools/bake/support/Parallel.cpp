/*
 * Spreads jobs over threads that draw indices from one atomic counter, so each job runs once. A
 * failing job doesn't stop the rest.
 */
#include "tools/bake/support/Parallel.hpp"

#include "tools/bake/support/Error.hpp"
#include "tools/bake/support/Text.hpp"

#include <algorithm>
#include <atomic>
#include <thread>

namespace bake {

void runAll(const Jobs& jobs)
{
    Texts failures(jobs.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < jobs.size(); index = next++) {
            try {
                jobs[index]();
            } catch (const std::exception& error) {
                // Each job has its own slot, so no lock is needed and the messages keep the order
                // of the jobs.
                failures[index] = error.what();
            }
        }
    };

    std::vector<std::jthread> helpers;
    // Counting starts at 1 because the calling thread works too: 3 jobs on 8 cores get 2 helpers.
    // Should the core count be unknown and given as 0, the caller does everything.
    for (size_t count = 1; count < std::min<size_t>(std::thread::hardware_concurrency(), jobs.size()); ++count) {
        helpers.emplace_back(work);
    }
    work();
    // Destroying the `jthread`s joins them, which must happen before `failures` is read.
    helpers.clear();

    // One mistake in a shared component fails hundreds of pictures, and the first few say it all.
    constexpr size_t MOST_REPORTED = 12;
    std::erase(failures, "");
    if (!failures.empty()) {
        failures.resize(std::min(failures.size(), MOST_REPORTED));
        throw Error("{}", fmt::join(failures, "\n"));
    }
}

}
