// A PNG or a JPEG from the server or the package, through the picture codec. What it accepts is no larger than the
// limit, is as large as the file's header says, and reads back the same once written as a PNG.
#include "engine/desktop/DesktopPictureCodec.hpp"
#include "engine/desktop/PictureSize.hpp"
#include "fuzz/support/Fuzzing.hpp"

#include <optional>

namespace {

void checkShape(const engine::Bitmap& bitmap, std::string_view file)
{
    const engine::PictureSize size{bitmap.width, bitmap.height};
    if (size.width < 1 || size.height < 1 || size.width > engine::PictureCodec::MAX_SIDE ||
        size.height > engine::PictureCodec::MAX_SIDE) {
        fuzzing::fail("a picture beyond the limit was decoded");
    }
    if (bitmap.pixels.size() != size.bytes()) {
        fuzzing::fail("a bitmap's pixels do not match its size");
    }
    const engine::PictureSize promised =
        engine::isPng(file) ? engine::PictureSize::ofPng(file) : engine::PictureSize::ofJpeg(file);
    if (promised != size) {
        fuzzing::fail("the picture is not of the size that its header gave");
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view file = fuzzing::textOf(data, size);
    const engine::DesktopPictureCodec codec;
    std::optional<engine::Bitmap> bitmap;
    fuzzing::accepts([&] { bitmap = codec.decode(file); });
    if (!bitmap) {
        return 0;
    }
    checkShape(*bitmap, file);
    const std::string again = codec.encodePng(*bitmap);
    if (codec.decode(again).pixels != bitmap->pixels) {
        fuzzing::fail("a decoded picture, written as a PNG, reads back otherwise");
    }
    return 0;
}
