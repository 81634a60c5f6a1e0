#include "games/trellion/components/InlineAssetTag.hpp"
#include "games/trellion/components/TextLayout.hpp"

#include <gmock/gmock.h>

namespace reelhaven {
namespace {

using engine::HAlign;
using engine::VAlign;
using testing::ElementsAre;

/// At size 40 every letter is 24 by 50 and advances by 20, a blank advances by 10, and rows are 45 apart.
constexpr Font FONT{.tracking = -4, .defaultHeight = 50};

std::vector<Glyph> layOut(std::u16string_view text, TextStyle style, int size = 40)
{
    const auto letter = std::make_shared<engine::Texture>(engine::Texture{.width = 24, .height = 50});
    std::vector<Glyph> glyphs;
    for (const char16_t character : text) {
        glyphs.push_back({character, character > u' ' ? letter : nullptr});
    }
    style.font = FONT;
    layOutText(glyphs, style, size);
    return glyphs;
}

std::vector<Glyph> layOut(std::string_view text, TextStyle style, int size = 40)
{
    return layOut(std::u16string(text.begin(), text.end()), style, size);
}

template <typename Character>
std::vector<std::basic_string<Character>> rowsOf(std::basic_string_view<Character> text, int width)
{
    std::vector<std::basic_string<Character>> rows;
    for (const Glyph& glyph : layOut(std::u16string(text.begin(), text.end()), {.width = width, .height = 500})) {
        if (glyph.texture) {
            rows.resize(glyph.row + 1);
            rows.back() += static_cast<Character>(glyph.character);
        }
    }
    return rows;
}

std::vector<std::string> rowsOf(std::string_view text, int width)
{
    return rowsOf<char>(text, width);
}

TEST(TextLayout, BreaksRowsAtLineFeedsThenAtBlanksThenInsideWords)
{
    EXPECT_THAT(rowsOf("ab\n\ncd", 100), ElementsAre("ab", "", "cd"));
    EXPECT_THAT(rowsOf("abc def ghi", 100), ElementsAre("abc", "def", "ghi"));
    EXPECT_THAT(rowsOf("abcdefghij", 100), ElementsAre("abcd", "efgh", "ij"));
    EXPECT_THAT(rowsOf("abc", 0), ElementsAre("a", "b", "c"));

    // The first letter is not counted, so this row is 4 wider than its box.
    EXPECT_THAT(rowsOf("abcde", 100), ElementsAre("abcde"));

    // Chinese has no blanks, and a comma or full stop never begins a row.
    EXPECT_THAT(rowsOf<char16_t>(u"大家好今，天你们好。", 100), ElementsAre(u"大家好", u"今，天你", u"们好。"));
}

TEST(TextLayout, AlignsEachRowAndTheBlockInTheBox)
{
    const auto glyphs =
        layOut("abc de", {.width = 80, .height = 200, .hAlign = HAlign::Center, .vAlign = VAlign::Bottom});
    EXPECT_EQ(glyphs[0].position, (engine::Point{8, 105}));
    EXPECT_EQ(glyphs[4].position, (engine::Point{18, 150}));
}

TEST(TextLayout, ShrinksOneLineAboutItsAnchorAndSeveralByTheirSize)
{
    const auto line =
        layOut("abcd", {.width = 56, .height = 50, .hAlign = HAlign::Right, .multiline = false, .autoScale = true});
    EXPECT_DOUBLE_EQ(line.back().scale, 2.0 / 3);
    EXPECT_DOUBLE_EQ(line.back().bounds().right(), 56);

    EXPECT_DOUBLE_EQ(layOut("a\nb", {.width = 99, .height = 60, .autoScale = true}, 30)[0].scale, 24.0 / 40);
    EXPECT_DOUBLE_EQ(layOut("a", {.autoScale = true}, 31)[0].scale, 3.0 / 40);
}

TEST(TextLayout, MonospacedDigitsSitInTheMiddleOfTheirCells)
{
    const auto glyphs = layOut("11a", {.width = 500, .height = 50, .digitCell = 30});
    EXPECT_EQ(glyphs[1].position.x, 33);
    EXPECT_EQ(glyphs[2].position.x, 60);
}

TEST(InlineAssetTag, OnlyAClosedTagBecomesAPicture)
{
    const auto marked = InlineAssetTag::replaceTags("a{asset:wheel}}\U0001F600{asset:open");
    EXPECT_EQ(marked.characters, u"a\u00A8}\U0001F600{asset:open");
    EXPECT_THAT(marked.pictures, ElementsAre("wheel"));
}

}
}
