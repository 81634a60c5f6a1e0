#include "games/trellion/components/InlineAssetTag.hpp"

#include "engine/core/Text.hpp"

namespace reelhaven::InlineAssetTag {

MarkedText replaceTags(std::string_view text, std::size_t most)
{
    constexpr std::string_view OPENING = "{asset:";

    // No character takes more than this many bytes for each of its 16-bit units, so a tag that begins further on
    // could only come after the characters that are kept.
    constexpr std::size_t BYTES_PER_UNIT = 3;

    MarkedText marked;
    const auto room = [&] { return most - marked.characters.size(); };
    // Whether the whole piece was kept.
    const auto append = [&](std::string_view piece) {
        const std::string kept = engine::utf16Prefix(piece, room());
        marked.characters += toUtf16(kept);
        return kept.size() == piece.size();
    };
    while (room() > 0) {
        const std::size_t reach = room() > text.size() / BYTES_PER_UNIT ? text.size() : room() * BYTES_PER_UNIT;
        const std::size_t start = text.substr(0, reach + OPENING.size()).find(OPENING);
        const std::size_t end = text.find('}', start);
        if (end == std::string_view::npos) {
            append(text);
            break;
        }
        if (!append(text.substr(0, start)) || room() == 0) {
            break;
        }
        marked.characters += ASSET_MARKER;
        marked.pictures.emplace_back(text.substr(start + OPENING.size(), end - start - OPENING.size()));
        text.remove_prefix(end + 1);
    }
    return marked;
}

std::u16string toUtf16(std::string_view text)
{
    constexpr char32_t FIRST_PAIRED = 0x10000;

    std::u16string units;
    for (const char32_t character : engine::toCodePoints(text)) {
        if (character < FIRST_PAIRED) {
            units += static_cast<char16_t>(character);
        } else {
            units += static_cast<char16_t>(0xD800 + ((character - FIRST_PAIRED) >> 10));
            units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return units;
}

}
