// An atlas's description, as the package holds it, read against a picture of a size chosen from the input. Every region
// that it accepts lies inside the picture, and the XML that it is read from is well formed.
#include "engine/display/TextureAtlas.hpp"
#include "engine/runtime/Gpu.hpp"
#include "fuzz/support/Fuzzing.hpp"
#include "fuzz/support/Xml.hpp"

namespace {

class Picture final : public engine::GpuTexture {
public:
    Picture(int width, int height)
        : _width(width)
        , _height(height)
    {
    }

    int width() const override { return _width; }
    int height() const override { return _height; }

private:
    int _width;
    int _height;
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int width = input.ConsumeIntegralInRange(1, 4096);
    const int height = input.ConsumeIntegralInRange(1, 4096);
    const std::string description = input.ConsumeRemainingBytesAsString();

    fuzzing::readWellFormedXml(description);
    const auto picture = std::make_shared<Picture>(width, height);
    fuzzing::accepts([&] {
        const engine::TextureAtlas atlas(picture, description);
        for (const auto& [name, texture] : atlas.regions()) {
            const engine::Rectangle& region = texture->region;
            const bool inside = region.x >= 0 && region.y >= 0 && region.width >= 0 && region.height >= 0 &&
                                region.right() <= width && region.bottom() <= height;
            if (!inside || texture->source != picture) {
                fuzzing::fail("a region lies outside its atlas");
            }
            if (texture->width < texture->region.width || texture->height < texture->region.height) {
                fuzzing::fail("a region's frame is smaller than its pixels");
            }
            if (atlas.texture(name) != texture) {
                fuzzing::fail("a region cannot be found by its name");
            }
        }
    });
    return 0;
}
