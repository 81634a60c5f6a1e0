#include "engine/desktop/Jpeg.hpp"

#include "engine/core/Error.hpp"
#include "engine/desktop/PictureSize.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <vector>

// The library's headers need FILE and size_t declared before them.
#include <jerror.h>
#include <jpeglib.h>

namespace engine {
namespace {

/// A file of ordinary use has about ten scans. Each takes a pass over the whole picture, so a file of many tiny
/// scans could keep the decoder busy for minutes.
constexpr int MOST_SCANS = 100;

/// Warnings of data that the library steps over without losing a pixel.
constexpr std::array HARMLESS_WARNINGS{JWRN_EXTRANEOUS_DATA, JWRN_JFIF_MAJOR, JWRN_ADOBE_XFORM, JWRN_BOGUS_ICC};

/// Takes libjpeg's failures, which would otherwise print and end the process, back to the step that called it.
/// A failure jumps out of the library, so no object with a destructor may live in the frames that it skips.
struct Failure {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    std::array<char, JMSG_LENGTH_MAX> message{};
};

static_assert(std::is_standard_layout_v<Failure> && std::is_trivially_destructible_v<Failure>);

Failure& failureOf(j_common_ptr info)
{
    // The manager is the first member, so its address is the failure's.
    return *reinterpret_cast<Failure*>(info->err);
}

[[noreturn]] void jumpBack(Failure& failure)
{
    std::longjmp(failure.jump, 1);
}

[[noreturn]] void fail(j_common_ptr info)
{
    Failure& failure = failureOf(info);
    info->err->format_message(info, failure.message.data());
    jumpBack(failure);
}

/// A negative level is a warning. The library takes a file cut short for one, and pads the picture with grey.
void warn(j_common_ptr info, int level)
{
    if (level < 0 && std::ranges::find(HARMLESS_WARNINGS, info->err->msg_code) == HARMLESS_WARNINGS.end()) {
        fail(info);
    }
}

void countScans(j_common_ptr info)
{
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MOST_SCANS) {
        Failure& failure = failureOf(info);
        fmt::format_to_n(failure.message.data(), failure.message.size() - 1, "More than {} scans", MOST_SCANS);
        jumpBack(failure);
    }
}

/// Everything that one use of the library needs, kept in one place that outlives the jumps.
template <typename Info>
struct Session {
    Info info{};
    Failure failure;
    jpeg_progress_mgr progress{};

    Session()
    {
        info.err = jpeg_std_error(&failure.manager);
        failure.manager.error_exit = fail;
        failure.manager.emit_message = warn;
        failure.manager.output_message = [](j_common_ptr) {};
        progress.progress_monitor = countScans;
    }
};

/// Runs a step of calls into the library, and gives false if it failed. The step must own nothing.
template <typename Step>
bool guarded(Failure& failure, const Step& step)
{
    static_assert(std::is_trivially_destructible_v<Step>);
    if (setjmp(failure.jump) != 0) {
        return false;
    }
    step();
    return true;
}

template <typename Info, typename Step>
void run(Session<Info>& session, std::string_view failure, const Step& step)
{
    if (!guarded(session.failure, step)) {
        throw Error(fmt::format("{}: {}", failure, session.failure.message.data()));
    }
}

void destroyDecompression(Session<jpeg_decompress_struct>* session)
{
    jpeg_destroy_decompress(&session->info);
}

struct Compression : Session<jpeg_compress_struct> {
    unsigned char* file = nullptr;
    unsigned long fileSize = 0;
};

void destroyCompression(Compression* session)
{
    jpeg_destroy_compress(&session->info);
    std::free(session->file);
}

/// Converts in place. A file that has Adobe's marker holds the inks inverted, as Adobe's programs write them.
void convertInks(std::string& pixels, bool inverted)
{
    constexpr int FULL = 255;
    for (std::size_t at = 0; at < pixels.size(); at += PictureSize::BYTES_PER_PIXEL) {
        const auto lightness = [&](std::size_t ink) {
            const int value = static_cast<unsigned char>(pixels[at + ink]);
            return inverted ? value : FULL - value;
        };
        const int notBlack = lightness(3);
        for (std::size_t channel = 0; channel < 3; ++channel) {
            pixels[at + channel] = static_cast<char>((lightness(channel) * notBlack + FULL / 2) / FULL);
        }
        pixels[at + 3] = static_cast<char>(FULL);
    }
}

std::vector<unsigned char*> rowsOf(std::string& pixels, PictureSize size)
{
    std::vector<unsigned char*> rows(static_cast<std::size_t>(size.height));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row] = reinterpret_cast<unsigned char*>(pixels.data()) + size.rowBytes() * row;
    }
    return rows;
}

}

Bitmap decodeJpeg(std::string_view bytes)
{
    const PictureSize size = PictureSize::ofJpeg(bytes);
    Session<jpeg_decompress_struct> session;
    jpeg_decompress_struct& info = session.info;
    const std::unique_ptr<decltype(session), decltype(&destroyDecompression)> destroy(&session, destroyDecompression);
    run(session, "The JPEG is damaged", [&] {
        jpeg_create_decompress(&info);
        info.progress = &session.progress;
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&info, TRUE);
    });
    if (PictureSize{static_cast<int>(info.image_width), static_cast<int>(info.image_height)} != size) {
        throw Error("The JPEG is damaged: it has more than one size");
    }

    const bool inks = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
    Bitmap bitmap{size.width, size.height, std::string(size.bytes(), '\0')};
    std::vector<unsigned char*> rows = rowsOf(bitmap.pixels, size);
    run(session, "The JPEG is damaged", [&] {
        jpeg_start_decompress(&info);
        while (info.output_scanline < info.output_height) {
            jpeg_read_scanlines(&info, rows.data() + info.output_scanline, info.output_height - info.output_scanline);
        }
        jpeg_finish_decompress(&info);
    });
    if (inks) {
        convertInks(bitmap.pixels, info.saw_Adobe_marker);
    }
    return bitmap;
}

std::string encodeJpeg(const Bitmap& bitmap, int quality)
{
    const PictureSize size = PictureSize::checked(static_cast<std::uint32_t>(std::max(bitmap.width, 0)),
                                                  static_cast<std::uint32_t>(std::max(bitmap.height, 0)));
    if (bitmap.pixels.size() != size.bytes()) {
        throw Error("The bitmap's pixels do not match its size");
    }
    Compression session;
    jpeg_compress_struct& info = session.info;
    const std::unique_ptr<Compression, decltype(&destroyCompression)> destroy(&session, destroyCompression);
    std::string pixels = bitmap.pixels;
    std::vector<unsigned char*> rows = rowsOf(pixels, size);
    run(session, "Cannot encode the picture", [&] {
        jpeg_create_compress(&info);
        jpeg_mem_dest(&info, &session.file, &session.fileSize);
        info.image_width = static_cast<JDIMENSION>(size.width);
        info.image_height = static_cast<JDIMENSION>(size.height);
        info.input_components = PictureSize::BYTES_PER_PIXEL;
        info.in_color_space = JCS_EXT_RGBA;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
        jpeg_start_compress(&info, TRUE);
        while (info.next_scanline < info.image_height) {
            jpeg_write_scanlines(&info, rows.data() + info.next_scanline, info.image_height - info.next_scanline);
        }
        jpeg_finish_compress(&info);
    });
    return {reinterpret_cast<const char*>(session.file), session.fileSize};
}

}
