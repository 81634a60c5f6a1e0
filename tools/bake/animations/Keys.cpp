#include "tools/bake/animations/Keys.hpp"

#include <algorithm>
#include <limits>

namespace bake {

namespace {

/// Stretches the key over the samples that follow it, and returns the time of the first one that it cannot reach.
/// Each sample narrows the range of slopes that stay near all of them; a sample is reached when the straight line to
/// it lies in that range.
int stretch(Key& key, const std::vector<Pose>& samples)
{
    Values lowest;
    Values highest;
    lowest.fill(-std::numeric_limits<double>::infinity());
    highest.fill(std::numeric_limits<double>::infinity());

    int time = key.time + 1;
    for (; time < std::ssize(samples); ++time) {
        const Pose& sample = samples[time];
        if (sample.visible != key.pose.visible || sample.picture != key.pose.picture) {
            break;
        }
        if (!sample.visible) {
            continue;
        }
        const double elapsed = time - key.time;
        Values slopes;
        for (int property = 0; property < PROPERTY_COUNT; ++property) {
            const double slope = (sample.values[property] - key.pose.values[property]) / elapsed;
            if (slope < lowest[property] || slope > highest[property]) {
                return time;
            }
            slopes[property] = slope;
            lowest[property] = std::max(lowest[property], slope - TOLERANCES[property] / elapsed);
            highest[property] = std::min(highest[property], slope + TOLERANCES[property] / elapsed);
        }
        key.slopes = slopes;
    }
    return time;
}

}

std::vector<Key> fitKeys(const Layer& layer, int length)
{
    std::vector<Pose> samples;
    samples.reserve(static_cast<std::size_t>(std::max(length, 0)));
    for (int time = 0; time < length; ++time) {
        samples.push_back(layer.poseAt(time));
    }

    std::vector<Key> keys;
    for (int time = 0; time < length;) {
        Key key{time, samples[time]};
        time = stretch(key, samples);
        // Two samples alone may lie on both sides of a jump, which must not become a slide.
        if (time == key.time + 2) {
            key.slopes = {};
            --time;
        }
        keys.push_back(key);
    }
    keys.push_back({length, samples.back()});
    return keys;
}

}
