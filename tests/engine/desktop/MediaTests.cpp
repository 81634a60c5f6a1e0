/*
 * Tries package files, textures, drawing and sound on real files in a temporary folder, with an
 * offscreen window and SDL's audio drivers. Helpers build the texture and WAV files byte by byte,
 * so that a test knows their exact size, colours or length. Loads answer through promises, for
 * which await() runs frames, while the ends of sounds are checked by advancing the loop's time.
 */
#include "engine/desktop/FilePackage.hpp"
#include "engine/desktop/MixerAudio.hpp"
#include "engine/desktop/TextureFile.hpp"
#include "engine/desktop/Window.hpp"
#include "engine/desktop/gl/GlGpu.hpp"
#include "engine/display/Painter.hpp"
#include "tests/engine/desktop/RealTimeTest.hpp"
#include "tests/support/DamagedPictures.hpp"
#include "tests/support/StageDriver.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <GLES3/gl3.h>
#include <SDL_mixer.h>
#include <zlib.h>

namespace engine {
namespace {

using namespace std::string_literals;
using testing_support::failsWith;

// The shifts give the lowest byte first on any machine: 8000 is 0x1F40 and becomes 40 1F 00 00.
std::string littleEndian(std::uint32_t value)
{
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

// The length of the pixel sets the bytes per pixel, four for RGBA. One that contains a zero byte
// must be an s literal, since a plain one would end there.
Bitmap filled(int width, int height, const std::string& pixel)
{
    Bitmap bitmap{width, height};
    for (int i = 0; i < width * height; ++i) {
        bitmap.pixels += pixel;
    }
    return bitmap;
}

std::string textureFile(const Bitmap& bitmap)
{
    // This is zlib's upper bound; compress() then sets the size to the bytes it wrote, and only
    // those are kept.
    uLongf size = compressBound(bitmap.pixels.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bitmap.pixels.data()),
             bitmap.pixels.size());
    // The sizes are written as the bitmap claims them, unchecked against its pixels, which lets
    // the tests make files that contradict themselves.
    return "RHTX" + littleEndian(bitmap.width) + littleEndian(bitmap.height) + packed.substr(0, size);
}

/// Silence, at 8,000 samples of one byte a second.
std::string waveFile(std::uint32_t seconds)
{
    // One second is 8,000 bytes. The RIFF size leaves out its own first eight bytes, so the header
    // of 44 adds 36, which makes 8,036.
    const std::uint32_t size = 8000 * seconds;
    // The \10 is octal, for eight bits a sample. Such samples are unsigned, so silence is 0x80 and
    // not zero.
    return "RIFF" + littleEndian(36 + size) + "WAVEfmt " + littleEndian(16) + "\1\0\1\0"s + littleEndian(8000) +
           littleEndian(8000) + "\1\0\10\0data"s + littleEndian(size) + std::string(size, '\x80');
}

class MediaTest : public testing_support::RealTimeTest {
protected:
    // Has to come before the folder, whose initializer asks it for the path.
    testing_support::TemporaryFolder files;
    PackageFolder folder{files.path()};
};

TEST_F(MediaTest, ThePackageServesItsOwnFilesToOwnersThatStillLive)
{
    files.write("game/assets/a.xml", "inside");
    files.write("secret", "outside");
    FilePackage package{PackageFolder(files.path() + "/game")};
    Lifetime gone;
    const auto dropped = package.load(gone, "assets/a.xml");
    gone.end();

    EXPECT_EQ(await(package.load(owner, "assets/a.xml")), "inside");
    EXPECT_TRUE(dropped.pending());
    // The last two paths lead to a file that exists, so their refusal shows that the package keeps
    // to its own folder.
    for (const std::string& path : {"assets/b.xml"s, "assets"s, "assets/../../secret"s, files.path() + "/secret"}) {
        EXPECT_THAT([&] { await(package.load(owner, path)); }, failsWith(path));
    }
}

TEST_F(MediaTest, ALargeTextureIsLoadedLetterBoxedAndComesBackFromItsFile)
{
    Bitmap atlas = filled(1024, 1100, "\xFF\0\0\xFF"s);
    // The upper 550 rows stay red and the lower 550 turn green, which shows whether the picture is
    // drawn upright.
    atlas.pixels.replace(atlas.pixels.size() / 2, std::string::npos, filled(1024, 550, "\0\xFF\0\xFF"s).pixels);
    files.write("atlas.atf", textureFile(atlas));
    const auto window = Window::offscreen({40, 20});
    GlGpu gpu(*window, folder);
    const TexturePtr texture = Texture::whole(await(gpu.loadTexture(owner, "atlas.atf")));

    Painter painter;
    painter.begin(10, 10, 1);
    // The stage of 10 by 10 fits the window at twice its size, in columns 10 to 29. The quad
    // reaches past it on both sides, so black in column 9 shows that the bars stay clear.
    painter.drawQuad({}, texture.get(), WHITE, quadCorners({-5, 0, 20, 10}, {0, 0, 1, 1}));
    const auto drawnColors = [&] {
        gpu.draw(painter.frame());
        // OpenGL gives the bottom row first, so row 19 is the top of the window.
        Bitmap fromBottom = filled(40, 20, "????");
        glReadPixels(0, 0, 40, 20, GL_RGBA, GL_UNSIGNED_BYTE, fromBottom.pixels.data());
        using testing_support::colorAt;
        return std::vector{colorAt(fromBottom, 10, 19), colorAt(fromBottom, 29, 0), colorAt(fromBottom, 9, 19)};
    };
    EXPECT_THAT(drawnColors(), testing::ElementsAre(0xFF0000, 0x00FF00, BLACK));
    gpu.loseContext();
    EXPECT_THAT(drawnColors(), testing::ElementsAre(0xFF0000, 0x00FF00, BLACK));

    files.write("atlas.atf", "ruined");
    gpu.loseContext();
    log.expectError("atlas.atf");
    EXPECT_THAT(drawnColors(), testing::Each(BLACK));
}

TEST_F(MediaTest, DamagedTextureFilesAreRefusedByName)
{
    const std::string good = textureFile(filled(4, 4, "abcd"));
    // The header takes 12 bytes, so the cut at 10 falls inside the height. The "few" bitmap claims
    // 64 bytes of pixels and unpacks to 3, "too many" claims 4 and unpacks to 8.
    for (const std::string& bad :
         {""s, good.substr(0, 10), good.substr(0, good.size() - 5), textureFile({4, 4, "few"}),
          textureFile({1, 1, "too many"}), textureFile({-1, 1}), testing_support::pngCutAfterAChunkName()}) {
        files.write("bad.atf", bad);
        EXPECT_THAT([&] { TextureFile({folder, "bad.atf"}).decode(); }, failsWith("bad.atf"));
    }
}

TEST_F(MediaTest, SoundsEndOnTimeWithOrWithoutADevice)
{
    files.write("assets/sounds/ding.wav", waveFile(1));
    log.expectError("unknown");
    // SDL has no driver called "none", so no device opens and the ends must come on time without
    // one.
    for (const char* driver : {"dummy", "none"}) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        MixerAudio audio(folder);
        std::vector<std::string> ended;
        const auto play = [&](const std::string& sound, int loops, const char* label) {
            return audio.play(owner, sound, {.loops = loops}, [&ended, label] { ended.emplace_back(label); });
        };
        // Three plays of one second end at 3.0 seconds: not yet at 2.9, but by 3.1.
        play("ding", 3, "thrice");
        play("ding", 0, "once");
        play("ding", 0, "stopped").cancel();
        // A sound without a file still reports its end, whereas the cancelled one must not.
        play("unknown", 0, "unknown");

        advance(2.9s);
        EXPECT_THAT(ended, testing::ElementsAre("unknown", "once")) << driver;
        advance(0.2s);
        EXPECT_EQ(ended.back(), "thrice") << driver;
    }
}

TEST_F(MediaTest, EachPlayHasItsOwnChannelUntilItsOwnerEnds)
{
    files.write("assets/sounds/music.wav", waveFile(1));
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    MixerAudio audio(folder);
    Lifetime view;
    audio.play(view, "music", {.loops = 9999}, nullptr);
    audio.play(owner, "music", {.volume = 0.5, .loops = 9999}, nullptr);
    pumpUntil([] { return Mix_Playing(-1) == 2; });

    view.end();
    EXPECT_EQ(Mix_Playing(-1), 1);
    // A volume of -1 only asks. The owner's sound came second and so has channel 1, at half of the
    // full 128.
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME / 2);
}

}
}
