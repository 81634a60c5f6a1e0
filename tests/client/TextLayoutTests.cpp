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

/// Words of four letters, in rows of at most `perLine` words where that is given.
std::u16string words(std::size_t count, std::size_t perLine = 0)
{
    std::u16string text;
    for (std::size_t word = 0; word < count; ++word) {
        text += perLine > 0 && word > 0 && word % perLine == 0 ? u"\n" : u" ";
        text += u"abcd";
    }
    return text.substr(1);
}

/// How many glyphs of the text the box takes.
std::size_t taken(std::u16string_view text, TextStyle style, int size)
{
    const auto letter = std::make_shared<engine::Texture>(engine::Texture{.width = 24, .height = 50});
    style.font = FONT;
    TextCapacity capacity(style, size);
    std::size_t count = 0;
    while (count < text.size() && capacity.take({text[count], text[count] > u' ' ? letter : nullptr})) {
        ++count;
    }
    EXPECT_LE(count, capacity.mostCharacters());
    return count;
}

/// The glyphs that lie in the box, and below and beside it where a text that does not shrink may run out of it.
std::vector<std::pair<engine::Point, double>> inSight(std::u16string_view text, const TextStyle& style, int size)
{
    std::vector<std::pair<engine::Point, double>> seen;
    const engine::Rectangle box{0, 0, 1.0 * style.width, 1.0 * style.height};
    const engine::Rectangle sight =
        style.autoScale ? box : engine::Rectangle{-box.width, 0, 3 * box.width, 1.5 * box.height};
    for (const Glyph& glyph : layOut(text, style, size)) {
        if (glyph.texture && sight.contains(glyph.position)) {
            seen.emplace_back(glyph.position, glyph.scale);
        }
    }
    return seen;
}

TEST(TextLayout, ALongTextIsTakenOnlyAsFarAsItsBoxCanShowItAndLooksTheSameThere)
{
    struct Case {
        const char* name;
        TextStyle style;

        /// Fits the box, or runs out of it as far again, at the smallest size that the box gives it.
        std::u16string whole;
    };
    const Case cases[]{
        {"one line", {.width = 300, .height = 50, .multiline = false}, words(12)},
        {"one shrinking line", {.width = 300, .height = 50, .multiline = false, .autoScale = true}, words(60)},
        {"rows", {.width = 300, .height = 100}, words(20, 3)},
        {"shrinking rows", {.width = 300, .height = 100, .autoScale = true}, words(600)},
        {"centred rows", {.width = 300, .height = 100, .hAlign = HAlign::Center}, words(15)},
        {"short rows", {.width = 300, .height = 100, .autoScale = true}, words(20, 1)},
    };
    for (const auto& [name, style, whole] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(taken(whole, style, 40), whole.size());

        // However long the text, the box takes as much of it, and no more than it shows several times over.
        const std::u16string longest = words(200'000);
        const std::size_t kept = taken(longest, style, 40);
        EXPECT_EQ(taken(words(20'000), style, 40), kept);
        std::u16string twice = longest;
        twice += u'\n';
        twice += longest;
        EXPECT_EQ(taken(twice, style, 40), kept);
        EXPECT_LT(kept, 20'000U);

        // Rows that can be seen stay as they were. One line that shrinks only gets larger, as it is shorter.
        const std::u16string_view shown = std::u16string_view(longest).substr(0, kept);
        if (!style.autoScale || style.multiline) {
            const std::u16string_view more = std::u16string_view(longest).substr(0, 4 * kept);
            EXPECT_EQ(inSight(shown, style, 40), inSight(more, style, 40));
        } else {
            EXPECT_GT(inSight(shown, style, 40).front().second,
                      inSight(longest.substr(0, 4 * kept), style, 40).front().second);
        }
    }
}

TEST(TextLayout, SeveralLinesShrinkToTheLargestSizeAtWhichTheyFitHoweverLongTheyAre)
{
    const TextStyle shrinking{.width = 300, .height = 100, .autoScale = true};
    TextStyle fixed = shrinking;
    fixed.autoScale = false;
    const auto fits = [&](std::u16string_view text, int size) {
        return std::ranges::all_of(layOut(text, fixed, size), [](const Glyph& glyph) {
            const engine::Rectangle bounds = glyph.bounds();
            return !glyph.texture || (bounds.x > -1e-6 && bounds.y > -1e-6 && bounds.right() < 300 + 1e-6 &&
                                      bounds.bottom() < 100 + 1e-6);
        });
    };
    for (const std::size_t count : {1, 10, 40, 90, 150, 300, 600, 700, 2000}) {
        for (const std::size_t perLine : {0, 2, 7}) {
            const std::u16string text = words(count, perLine);
            int size = 40;
            while (size > 4 && !fits(text, size)) {
                size -= 2;
            }
            EXPECT_DOUBLE_EQ(layOut(text, shrinking, 40).front().scale, size / 40.0) << count << " " << perLine;
        }
    }
}

TEST(InlineAssetTag, OnlyAClosedTagBecomesAPicture)
{
    const auto marked = InlineAssetTag::replaceTags("a{asset:wheel}}\U0001F600{asset:open");
    EXPECT_EQ(marked.characters, u"a\u00A8}\U0001F600{asset:open");
    EXPECT_THAT(marked.pictures, ElementsAre("wheel"));
}

TEST(InlineAssetTag, AsManyCharactersAsAskedForAreReadAndNoPartOfOne)
{
    const std::string text = "a{asset:wheel}b\U0001F600{asset:star}c";
    const std::pair<std::size_t, std::u16string_view> starts[]{
        {0, u""},
        {1, u"a"},
        {2, u"a\u00A8"},
        {3, u"a\u00A8b"},
        {4, u"a\u00A8b"},
        {5, u"a\u00A8b\U0001F600"},
        {6, u"a\u00A8b\U0001F600\u00A8"},
        {9, u"a\u00A8b\U0001F600\u00A8c"},
    };
    for (const auto& [most, start] : starts) {
        const auto marked = InlineAssetTag::replaceTags(text, most);
        EXPECT_EQ(marked.characters, start) << most;
        EXPECT_EQ(marked.pictures.size(), static_cast<std::size_t>(std::ranges::count(start, u'\u00A8'))) << most;
    }

    // A tag far beyond the characters that are read is not looked for.
    const auto far = InlineAssetTag::replaceTags(std::string(1000, 'x') + "{asset:wheel}", 10);
    EXPECT_EQ(far.characters, std::u16string(10, u'x'));
    EXPECT_THAT(far.pictures, testing::IsEmpty());
}

}
}
