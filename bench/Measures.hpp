#pragma once

#include <functional>
#include <vector>

namespace bench {

/// The time on the wall until the GPU has finished.
double millisToDraw(const std::function<void()>& draw);

/// The processor time of this thread alone, which other load on the machine does not count towards.
double cpuMillisOf(const std::function<void()>& work);

/// The share is from 0 up to, but not including, 1.
double percentile(std::vector<double> values, double share);
double median(std::vector<double> values);

double residentMegabytes();
double peakResidentMegabytes();

}
