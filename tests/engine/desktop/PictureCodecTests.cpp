/*
 * Checks that pictures survive encoding and decoding, and that damaged files are refused with a
 * telling error and, where stderr is captured, without a word printed there. Sound files come from
 * the codec itself, or from libjpeg for the kinds of JPEG that need special settings. The damaged
 * ones are mostly made from these by cutting, inserting or changing bytes at places found through
 * their markers, and are then run through decode() in loops that match the error's text.
 */
#include "engine/desktop/DesktopPictureCodec.hpp"
#include "tests/engine/desktop/RealTimeTest.hpp"
#include "tests/support/DamagedPictures.hpp"
#include "tests/support/StageDriver.hpp"

#include <fmt/core.h>
#include <zlib.h>

#include <cstdio>

// The library's headers need FILE and size_t declared before them.
#include <jpeglib.h>

namespace engine {
namespace {

using namespace std::string_literals;
using testing_support::failsWith;

struct DamagedFile {
    const char* damage;
    std::string bytes;
};

Bitmap filled(int width, int height, const std::string& pixel)
{
    Bitmap bitmap{width, height};
    for (int i = 0; i < width * height; ++i) {
        bitmap.pixels += pixel;
    }
    return bitmap;
}

// PNG stores lengths and checksums with the highest byte first.
std::string bigEndian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string pngChunk(const std::string& type, const std::string& data)
{
    // The checksum covers the type and the data, but the length counts the data alone:
    // "Title\0Dice" gives a length of 10 and a checksum over 14 bytes.
    const std::string body = type + data;
    return bigEndian(data.size()) + body +
           bigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
}

std::string withByteFlipped(std::string bytes, std::size_t at)
{
    // Inverting all the bits changes the byte whatever it was, so the damage cannot turn out to be
    // none.
    bytes.at(at) = static_cast<char>(~bytes.at(at));
    return bytes;
}

/// A JPEG of one row of pixels in the colour space and with the scans given, by libjpeg itself.
std::string jpegOf(J_COLOR_SPACE space, int components, std::string row, const std::vector<jpeg_scan_info>& scans = {})
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // libjpeg needs its error handler before jpeg_create_compress(), which may already report
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* file = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &file, &size);
    // The row's length is in bytes: 32 bytes of four inks make 8 pixels.
    info.image_width = static_cast<JDIMENSION>(row.size()) / components;
    info.image_height = 1;
    info.input_components = components;
    info.in_color_space = space;
    // The defaults depend on the colour space and reset the list of scans, so this call stands
    // between the two.
    jpeg_set_defaults(&info);
    // At quality 100 the quantization steps are all 1, so a flat colour can be compared byte for
    // byte.
    jpeg_set_quality(&info, 100, TRUE);
    if (!scans.empty()) {
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
    }
    jpeg_start_compress(&info, TRUE);
    auto* pixels = reinterpret_cast<JSAMPROW>(row.data());
    jpeg_write_scanlines(&info, &pixels, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(file), size);
    // jpeg_mem_dest() allocated the buffer with malloc() and leaves it to the caller, even after
    // the compressor is destroyed.
    std::free(file);
    return bytes;
}

/// A grey picture that takes more scans than any real file: each coefficient comes in two of its own.
std::string jpegOfManyScans()
{
    // The first scan carries coefficient 0, which a progressive JPEG must send before the others.
    // The remaining 63 come twice, first without their lowest bit (Ah 0, Al 1) and then with that
    // bit alone (Ah 1, Al 0), which makes 127 scans.
    std::vector<jpeg_scan_info> scans{{.comps_in_scan = 1}};
    for (int pass = 0; pass < 2; ++pass) {
        for (int coefficient = 1; coefficient < DCTSIZE2; ++coefficient) {
            scans.push_back({.comps_in_scan = 1, .Ss = coefficient, .Se = coefficient, .Ah = pass, .Al = 1 - pass});
        }
    }
    return jpegOf(JCS_GRAYSCALE, 1, std::string(8, '\x80'), scans);
}

class PictureCodecTest : public testing::Test {
protected:
    DesktopPictureCodec codec;
};

TEST_F(PictureCodecTest, PicturesSurviveEncodingAndBadOnesAreRefused)
{
    const Bitmap translucent = filled(3, 2, "\x80\x40\0\x80"s);
    std::string png = codec.encodePng(translucent);
    EXPECT_EQ(codec.decode(png).pixels, translucent.pixels);

    std::string jpeg = codec.encodeJpeg(filled(20, 10, "\xFF\0\0\xFF"s), 90);
    const Bitmap photo = codec.decode(jpeg);
    EXPECT_EQ(std::pair(photo.width, photo.height), std::pair(20, 10));
    // JPEG is lossy, so the red byte only has to be 0xF0 or more.
    EXPECT_GT(testing_support::colorAt(photo, 5, 5), 0xF00000);

    for (const std::string& bad : {""s, "GIF89a"s, png.substr(0, 20), png.substr(0, 45), jpeg.substr(0, 30)}) {
        EXPECT_THROW(codec.decode(bad), Error);
    }
    // The width is in bytes 16 to 19, so a 1 in byte 17 turns 3 into 65,536 + 3. The JPEG's height
    // begins five bytes after the start of its frame marker, where 10 becomes 0x7F0A, or 32,522.
    png[17] = '\x01';
    jpeg[jpeg.find("\xFF\xC0") + 5] = '\x7F';
    EXPECT_THAT([&] { codec.decode(png); }, failsWith("65539 by 2"));
    EXPECT_THAT([&] { codec.decode(jpeg); }, failsWith("20 by 32522"));
}

TEST_F(PictureCodecTest, AJpegOfInksIsReadAsLight)
{
    // Eight pixels of inks in Adobe's inverted form, which libjpeg marks as such.
    const Bitmap magenta = codec.decode(jpegOf(JCS_CMYK, 4, filled(8, 1, "\xFF\0\xFF\xFF"s).pixels));
    // In the inverted form 0xFF is no ink. Only magenta is laid on in full, which takes away the
    // green and leaves red and blue.
    EXPECT_EQ(magenta.pixels.substr(0, 4), "\xFF\0\xFF\xFF"s);
    EXPECT_EQ(codec.decode(jpegOf(JCS_GRAYSCALE, 1, std::string(8, '\x40'))).pixels.substr(0, 4), "\x40\x40\x40\xFF"s);
}

TEST_F(PictureCodecTest, APngCutShortOrDamagedIsRefusedAtOnceAndInSilence)
{
    const std::string png = codec.encodePng(filled(5, 3, "\x10\x20\x30\xFF"s));
    // This is where the chunk's type stands. The chunk begins four bytes earlier with its length,
    // the byte before that ends the previous checksum, and the data starts at pixels + 4. The
    // closing chunk has no data, so it is the last 12 bytes.
    const std::size_t pixels = png.find("IDAT");
    const std::string header = png.substr(0, pixels - 4);
    const std::string note = pngChunk("tEXt", "Title\0Dice"s);
    const DamagedFile files[] = {
        {"cut in the name of a chunk", header + "\0\0\0\4gAMA"s},
        {"cut after the header", header},
        {"cut in the pixels", png.substr(0, pixels + 10)},
        {"cut before its end", png.substr(0, png.size() - 12)},
        {"cut in the end", png.substr(0, png.size() - 6)},
        {"a wrong checksum of the header", withByteFlipped(png, pixels - 5)},
        {"a wrong checksum of the pixels", withByteFlipped(png, pixels + 4)},
        {"a note with a wrong checksum", header + withByteFlipped(note, note.size() - 1) + png.substr(pixels - 4)},
        {"a row too few",
         header + pngChunk("IDAT", png.substr(pixels + 4, 4) /* not a whole stream */) + png.substr(png.size() - 12)},
    };
    ASSERT_EQ(files[0].bytes, testing_support::pngCutAfterAChunkName());
    // The same note undamaged is accepted, so its refusal in the table is due to the checksum
    // alone.
    EXPECT_EQ(codec.decode(header + note + png.substr(pixels - 4)).pixels, codec.decode(png).pixels);

    testing::internal::CaptureStderr();
    for (const auto& [damage, bytes] : files) {
        EXPECT_THAT([&] { codec.decode(bytes); }, failsWith("The PNG is damaged")) << damage;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(PictureCodecTest, AJpegThatWouldLosePixelsIsRefusedInSilence)
{
    Bitmap noise = filled(32, 32, "\0\0\0\xFF"s);
    // Scattered colours keep the pixel data long enough to be cut 40 bytes in. For the pixel at 4,
    // the low 32 bits of the product are 0x78DDE6C4, which gives 78 DD E6; the alpha stays 0xFF.
    for (std::size_t at = 0; at < noise.pixels.size(); at += 4) {
        noise.pixels.replace(at, 3, bigEndian(static_cast<std::uint32_t>(at * 2654435761U)).substr(0, 3));
    }
    const std::string jpeg = codec.encodeJpeg(noise, 80);
    const std::size_t scan = jpeg.find("\xFF\xDA");
    // The marker and the length take four bytes, so the byte flipped below is the one that says
    // which table follows.
    const std::size_t tables = jpeg.find("\xFF\xC4");
    // The file "ended in the pixels" has a proper end marker, so only its missing pixels give it
    // away. The one "cut before its end" lacks nothing but that marker.
    const DamagedFile files[] = {
        {"cut before the pixels", jpeg.substr(0, scan)},
        {"cut in the pixels", jpeg.substr(0, scan + 40)},
        {"ended in the pixels", jpeg.substr(0, scan + 40) + "\xFF\xD9"},
        {"cut before its end", jpeg.substr(0, jpeg.size() - 2)},
        {"a table damaged", withByteFlipped(jpeg, tables + 4)},
        {"of too many scans", jpegOfManyScans()},
    };
    std::string padded = jpeg;
    padded.insert(tables, "\0\0"s);
    EXPECT_EQ(codec.decode(padded).pixels, codec.decode(jpeg).pixels) << "Stray bytes between the parts lose nothing";

    testing::internal::CaptureStderr();
    for (const auto& [damage, bytes] : files) {
        EXPECT_THAT([&] { codec.decode(bytes); }, failsWith("The JPEG is damaged")) << damage;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(PictureCodecTest, AJpegWhoseFrameHeaderCannotBeFoundAsItIsIsRefusedWithWhatIsWrong)
{
    const std::string jpeg = codec.encodeJpeg(filled(8, 8, "\x10\x20\x30\xFF"s), 90);
    const std::size_t frame = jpeg.find("\xFF\xC0");
    // Stray bytes ahead of the tables do no harm in the test above, but ahead of the frame header
    // they are refused. The first is at index frame, which the message gives as frame + 1.
    std::string stray = jpeg;
    stray.insert(frame, "\0\0"s);
    std::string scanFirst = jpeg;
    // Turns the frame's marker into that of a scan, so the pixels seem to begin before their size
    // is known.
    scanFirst[frame + 1] = '\xDA';
    const std::pair<std::string, std::string> files[] = {
        {stray, fmt::format("The JPEG is damaged: stray bytes at byte {}, before", frame + 1)},
        {scanFirst, "The JPEG is damaged: a part of kind DA before its frame header"},
        {jpeg.substr(0, frame), "The JPEG is cut short before its frame header"},
    };
    for (const auto& [bytes, wrong] : files) {
        EXPECT_THAT([&] { codec.decode(bytes); }, failsWith(wrong));
    }
}

}
}
