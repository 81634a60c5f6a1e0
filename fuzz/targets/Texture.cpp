// A packaged texture file, of which the game reads the header first and the pixels later. The first byte of the input
// says whether the rest is the file itself, or a header of twelve bytes followed by what is packed into the pixels'
// zlib stream. What the header promised is what the decoder gives.
#include "engine/desktop/TextureFile.hpp"
#include "fuzz/support/Files.hpp"
#include "fuzz/support/Fuzzing.hpp"

#include <optional>

namespace {

constexpr std::size_t HEADER_BYTES = 12;

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::string_view rest = fuzzing::textOf(data + 1, size - 1);
    const std::string file = (data[0] & 1) != 0
                                 ? std::string(rest)
                                 : std::string(rest.substr(0, HEADER_BYTES)) +
                                       fuzzing::deflated(rest.substr(std::min(rest.size(), HEADER_BYTES)));
    const std::string& folder = fuzzing::scratchFolder();
    fuzzing::writeFile(folder + "/texture.atf", file);

    const engine::TextureFile texture{.folder = engine::PackageFolder(folder), .path = "texture.atf"};
    std::optional<engine::PictureSize> promised;
    fuzzing::accepts([&] { promised = texture.size(); });
    fuzzing::accepts([&] {
        const engine::BitmapPtr bitmap = texture.decode();
        const engine::PictureSize decoded{bitmap->width, bitmap->height};
        if (!promised || decoded != *promised) {
            fuzzing::fail("the pixels are not of the size that the header gave");
        }
        if (bitmap->pixels.size() != decoded.bytes()) {
            fuzzing::fail("a bitmap's pixels do not match its size");
        }
    });
    return 0;
}
