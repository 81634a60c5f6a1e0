#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Inside a text, "{asset:NAME}" stands for the picture of that name.
namespace reelhaven::InlineAssetTag {

inline constexpr char16_t ASSET_MARKER = 168;

struct MarkedText {
    /// In 16-bit units, with one marker in the place of each tag.
    std::u16string characters;
    std::vector<std::string> pictures;
};

/// A tag that is never closed stays as it was typed. Only the start of the text that gives at most `most` characters
/// is read, so that a long text costs what is kept of it.
MarkedText replaceTags(std::string_view text, std::size_t most = std::u16string::npos);

std::u16string toUtf16(std::string_view text);

}
