#include "engine/desktop/TtfSystemFont.hpp"

#include "engine/core/Text.hpp"
#include "engine/desktop/PackageFolder.hpp"
#include "engine/desktop/PictureSize.hpp"
#include "engine/desktop/Sdl.hpp"
#include "engine/runtime/PictureCodec.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr const char* PACKAGED_FONT = "assets/fonts/system.ttf";

/// Installed fonts that fill in the characters that the packaged one lacks, tried in this order: Greek, Cyrillic and
/// symbols, then Chinese, Japanese and Korean.
constexpr std::array WIDER_FONTS{
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
};
constexpr int LARGEST_SIZE = 512;

/// Longer runs are cut, so that a huge text is not drawn far beyond what fits into a texture.
constexpr std::size_t LONGEST_RUN = 256;

/// Neighbouring characters that come from the same face.
struct Run {
    TTF_Font* face;
    std::u32string characters;

    int width() const
    {
        int result = 0;
        TTF_SizeUTF8(face, toUtf8(characters).c_str(), &result, nullptr);
        return result;
    }
};

/// Whether the face's own letters are bold, as its style name tells.
bool isBold(TTF_Font* face)
{
    const char* style = TTF_FontFaceStyleName(face);
    return style != nullptr && std::string_view(style).find("Bold") != std::string_view::npos;
}

/// Copies the glyphs' coverage into all four channels, which makes them white.
void stamp(const SDL_Surface& glyphs, int left, int top, Bitmap& line)
{
    const int columns = std::min(glyphs.w, line.width - left);
    for (int y = std::max(0, -top); y < std::min(glyphs.h, line.height - top); ++y) {
        const auto* from = static_cast<const char*>(glyphs.pixels) + std::ptrdiff_t{y} * glyphs.pitch;
        char* to = line.pixels.data() + (std::ptrdiff_t{y + top} * line.width + left) * PictureSize::BYTES_PER_PIXEL;
        for (int x = 0; x < columns; ++x, to += PictureSize::BYTES_PER_PIXEL) {
            SDL_memset(to, from[x], PictureSize::BYTES_PER_PIXEL);
        }
    }
}

}

/// The fonts at one size, the preferred one first. They share its line box: a wider font whose glyphs reach above or
/// below it is opened smaller, so that a mixed line keeps one baseline and nothing is cut off. A wider font is drawn
/// bold where the preferred one is.
class TtfSystemFont::Faces {
public:
    Faces(const std::vector<std::string>& files, int size)
    {
        for (const std::string& file : files) {
            if (TTF_Font* face = open(file, size)) {
                _faces.emplace_back(face);
            }
        }
        if (_faces.empty()) {
            throw sdlError("Cannot open the system font");
        }
    }

    TTF_Font* preferred() const { return _faces.front().get(); }

    std::vector<Run> split(std::string_view line) const
    {
        std::vector<Run> runs;
        for (char32_t character : toCodePoints(line)) {
            character = std::max(character, U' ');
            TTF_Font* face = faceFor(character);
            if (runs.empty() || runs.back().face != face || runs.back().characters.size() == LONGEST_RUN) {
                runs.push_back({face});
            }
            runs.back().characters += character;
        }
        return runs;
    }

private:
    TTF_Font* faceFor(char32_t character) const
    {
        for (const auto& face : _faces) {
            if (TTF_GlyphIsProvided32(face.get(), character) != 0) {
                return face.get();
            }
        }
        return preferred();
    }

    /// The face of the file at this size, or at the largest size below it that fits into the preferred face's line box.
    TTF_Font* open(const std::string& file, int size) const
    {
        TTF_Font* face = TTF_OpenFont(file.c_str(), size);
        if (face != nullptr && !_faces.empty()) {
            const TTF_Font* box = preferred();
            const int ascent = std::max(1, TTF_FontAscent(face));
            const int descent = std::max(1, -TTF_FontDescent(face));
            const int fitting = std::min(
                {size, size * TTF_FontAscent(box) / ascent, size * std::max(1, -TTF_FontDescent(box)) / descent});
            if (fitting < size) {
                TTF_CloseFont(face);
                face = TTF_OpenFont(file.c_str(), std::max(1, fitting));
            }
        }
        if (face != nullptr) {
            TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
            if (!_faces.empty() && isBold(preferred()) && !isBold(face)) {
                TTF_SetFontStyle(face, TTF_STYLE_BOLD);
            }
        }
        return face;
    }

    std::vector<Owned<TTF_Font, TTF_CloseFont>> _faces;
};

TtfSystemFont::TtfSystemFont(const PackageFolder& folder)
    : _files{folder.locate(PACKAGED_FONT)}
{
    _files.insert(_files.end(), WIDER_FONTS.begin(), WIDER_FONTS.end());
    if (TTF_Init() != 0) {
        throw sdlError("Cannot draw text");
    }
}

TtfSystemFont::~TtfSystemFont()
{
    _facesBySize.clear();
    TTF_Quit();
}

int TtfSystemFont::lineHeight(int size)
{
    return TTF_FontHeight(facesOf(size).preferred());
}

int TtfSystemFont::measure(std::string_view line, int size)
{
    int width = 0;
    for (const Run& run : facesOf(size).split(line)) {
        width += std::min(run.width(), std::numeric_limits<int>::max() - width);
    }
    return width;
}

Bitmap TtfSystemFont::render(std::string_view line, int size)
{
    const PictureSize area{std::min(measure(line, size), PictureCodec::MAX_SIDE), lineHeight(size)};
    Bitmap bitmap{area.width, area.height, std::string(area.bytes(), '\0')};

    const Faces& faces = facesOf(size);
    int left = 0;
    for (const Run& run : faces.split(line)) {
        if (left >= area.width) {
            break;
        }
        const SdlSurface glyphs(
            TTF_RenderUTF8_Shaded(run.face, toUtf8(run.characters).c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (glyphs) {
            stamp(*glyphs, left, TTF_FontAscent(faces.preferred()) - TTF_FontAscent(run.face), bitmap);
        }
        left += run.width();
    }
    return bitmap;
}

const TtfSystemFont::Faces& TtfSystemFont::facesOf(int size)
{
    size = std::clamp(size, 1, LARGEST_SIZE);
    auto& faces = _facesBySize[size];
    if (!faces) {
        faces = std::make_unique<Faces>(_files, size);
    }
    return *faces;
}

}
