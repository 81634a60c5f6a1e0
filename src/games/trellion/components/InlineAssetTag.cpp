#include "games/trellion/components/InlineAssetTag.hpp"

#include "engine/core/Text.hpp"

namespace reelhaven::InlineAssetTag {

MarkedText replaceTags(std::string_view text)
{
    constexpr std::string_view OPENING = "{asset:";

    MarkedText marked;
    for (;;) {
        const std::size_t start = text.find(OPENING);
        const std::size_t end = text.find('}', start);
        if (end == std::string_view::npos) {
            marked.characters += toUtf16(text);
            return marked;
        }
        marked.characters += toUtf16(text.substr(0, start)) + ASSET_MARKER;
        marked.pictures.emplace_back(text.substr(start + OPENING.size(), end - start - OPENING.size()));
        text.remove_prefix(end + 1);
    }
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
