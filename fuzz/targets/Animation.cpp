// An animation file of the package: a zlib stream of one AMF 3 value. The first byte of the input says whether the rest
// is the file itself or the value that is packed into one. Every index in an animation that is accepted points at
// something that is there.
#include "fuzz/support/Files.hpp"
#include "fuzz/support/Fuzzing.hpp"
#include "games/trellion/spriter/AnimationData.hpp"

#include <cmath>

namespace {

bool isFinite(const reelhaven::AnimationSlope& slope)
{
    return std::isfinite(slope.start) && std::isfinite(slope.perMillisecond);
}

void check(const reelhaven::AnimationClip& clip)
{
    if (!std::isfinite(clip.maxTime)) {
        fuzzing::fail("a clip's length is not a number");
    }
    for (const reelhaven::AnimationLayer& layer : clip.layers) {
        if (layer.frames.empty()) {
            fuzzing::fail("a layer has no frames");
        }
        for (const reelhaven::AnimationKey& key : layer.frames) {
            if (key.next >= layer.frames.size() || (key.picture && *key.picture >= layer.textures.size())) {
                fuzzing::fail("a key refers to a key or a picture that its layer lacks");
            }
            const bool finite = std::isfinite(key.time) && std::isfinite(key.width) && std::isfinite(key.height) &&
                                std::isfinite(key.pivot.x) && std::isfinite(key.pivot.y);
            if (!finite || !isFinite(key.x) || !isFinite(key.y) || !isFinite(key.scaleX) || !isFinite(key.scaleY) ||
                !isFinite(key.rotation) || !isFinite(key.alpha)) {
                fuzzing::fail("a key holds a number that is not finite");
            }
        }
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::string_view rest = fuzzing::textOf(data + 1, size - 1);
    const std::string file = (data[0] & 1) != 0 ? std::string(rest) : fuzzing::deflated(rest);
    fuzzing::accepts([&] {
        const reelhaven::AnimationData clips = reelhaven::decodeAnimationFile(file);
        for (const reelhaven::AnimationClip& clip : *clips) {
            check(clip);
        }
    });
    return 0;
}
