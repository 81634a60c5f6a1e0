/*
 * Takes the benchmark's readings: wall time, processor time, percentiles and the memory that Linux
 * reports for the process.
 */
#include "bench/Measures.hpp"

#include "engine/core/Error.hpp"
#include "engine/core/Loop.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <ctime>
#include <fstream>

namespace bench {
namespace {

double threadMillis()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return engine::Milliseconds(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec)).count();
}

double megabytesOf(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            // A line such as "VmRSS:   51200 kB" gives 50: stod skips the blanks and stops at the
            // unit, and the kilobytes are divided by 1024.
            return std::stod(line.substr(field.size())) / 1024;
        }
    }
    throw engine::Error("The system does not report " + field);
}

}

double millisToDraw(const std::function<void()>& draw)
{
    const auto start = std::chrono::steady_clock::now();
    draw();
    // Without this wait only the handing over of the commands would be timed, not the drawing.
    glFinish();
    return engine::Milliseconds(std::chrono::steady_clock::now() - start).count();
}

double cpuMillisOf(const std::function<void()>& work)
{
    const double start = threadMillis();
    work();
    return threadMillis() - start;
}

double percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    // Of 200 values, a share of 0.5 picks index 100, the upper of the two middle ones. No values,
    // or a share of 1, make at() throw.
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size())));
}

double median(std::vector<double> values)
{
    return percentile(std::move(values), 0.5);
}

double residentMegabytes()
{
    return megabytesOf("VmRSS:");
}

double peakResidentMegabytes()
{
    return megabytesOf("VmHWM:");
}

}
