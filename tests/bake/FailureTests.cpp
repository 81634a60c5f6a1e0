/*
 * Checks that a bake with a faulty source stops with an error that helps to find the fault. A
 * table lists the faults, and one parameterised test runs once for each entry: it writes a sound
 * picture and the faulty source, bakes, and searches the error's text for the file and the
 * expected words.
 */
#include "tests/bake/BakeFixture.hpp"
#include "tools/bake/support/Error.hpp"

namespace bake {
namespace {

// One faulty source, written without a root tag because the fixture adds it. The title becomes
// part of the test's name, so it must be unique and made of letters and digits.
struct Fault {
    std::string title;
    std::string file;
    std::string source;
    /// What the error must name besides the file.
    Texts mentions;
};

// Makes a square picture. The content is inserted as an argument, so braces in it are not taken
// for placeholders here and reach the baker as its own expressions.
std::string picture(const std::string& content, const std::string& name = "gem", int side = 20)
{
    return fmt::format("<picture name='{0}' w='{1}' h='{1}'>{2}</picture>", name, side, content);
}

std::string animation(const std::string& layer, const std::string& name = "wave")
{
    return fmt::format("<file name='{}'><animation length='100'><layer {}/></animation></file>", name, layer);
}

// These strings have to be defined before the table, which copies them while it is being
// initialised.
const std::string PAINT = "<rect width='{w}' height='{h}'/>";
const std::string PICTURES = "pictures/hall/a.svg";
const std::string ANIMATIONS = "animations/a.xml";

const Fault FAULTS[] = {
    {"BrokenXml", PICTURES, "\n\n<picture name='gem'>", {":3:"}},
    {"BrokenExpression", PICTURES, picture("<rect width='{size}'/>"), {"gem", "unknown variable \"size\""}},
    {"DivisionByZero", PICTURES, picture("<rect width='{1/0}'/>"), {"gem", "finite"}},
    {"EmptyPicture", PICTURES, picture("<rect x='30' width='5' height='5'/>"), {"gem", "empty"}},
    {"UnknownIcon", PICTURES, picture("<icon name='spot' size='9'/>"), {"gem", "unknown icon \"spot\""}},
    {"UnknownFont", PICTURES, picture("<text font='Gothic' size='9'>A</text>"), {"gem", "unknown font \"Gothic\""}},
    {"MissingCharacter", PICTURES, picture("<text size='9'>{char(26085)}</text>"), {"gem", "lacks a character"}},
    {"UnknownMaterial", PICTURES, picture("<rect width='9' height='9' fill='@jade'/>"), {"gem", "jade"}},
    {"VanishingShadow", PICTURES, picture("<filter><feDropShadow/></filter>" + PAINT), {"gem", "feDropShadow"}},
    {"MisspeltParameter",
     PICTURES,
     "<component tag='Box' size='9'>" + PAINT + "</component>" + picture("<Box sise='3'/>"),
     {"gem", "sise"}},
    {"EndlessComponent", PICTURES, "<component tag='Box'><Box/></component>" + picture("<Box/>"), {"gem", "itself"}},
    {"EndlessCopy", PICTURES, picture("<copy of='ore'/>") + picture("<copy of='gem'/>", "ore"), {"gem", "itself"}},
    {"NameUsedTwice", "pictures/cave+hall/a.svg", picture(PAINT, "lamp"), {"lamp", "twice", "hall/lamp.svg"}},
    {"UnknownAtlas", "pictures/attic/a.svg", picture(PAINT), {"attic"}},
    {"AtlasOverflow",
     PICTURES,
     picture(PAINT, "wall1", 2100) + picture(PAINT, "wall2", 2100),
     {"atlas \"hall\"", "wall", "overflow"}},
    {"RegionMissingOnOneScreen", ANIMATIONS, animation("picture='lamp'"), {"wave", "\"cave\"", "\"lamp\""}},
    {"AnimationOfNoScreen", ANIMATIONS, animation("picture='lamp'", "ripple"), {"ripple", "no screen"}},
    {"UnknownEase", ANIMATIONS, animation("picture='lamp' x='0:0, 9:1 wobbly'"), {"wave", "wobbly"}},
    {"KeysOutOfOrder", ANIMATIONS, animation("picture='lamp' x='9:0, 3:1'"), {"wave", "out of order"}},
    {"UnknownNote",
     "sounds/a.xml",
     "<sound name='Ding' length='99'><part instrument='harp'>H4</part></sound>",
     {"Ding", "H4"}},
    {"SilentSound", "sounds/a.xml", "<sound name='Ding' length='99'/>", {"Ding", "silent"}},
};

class BakeFailure : public BakeFixture, public testing::WithParamInterface<size_t> {};

TEST_P(BakeFailure, NamesTheFileAndTheAsset)
{
    const Fault& fault = FAULTS[GetParam()];
    // Lets the animation entries find their picture in the hall, so that they fail for their own
    // reason. An entry must not use this file name, or it would overwrite the lamp.
    writeSource("pictures/hall/lamp.svg", picture(PAINT, "lamp"));
    writeSource(fault.file, fault.source);
    try {
        bake();
        // Reached only if nothing was thrown, so a fault that the baker overlooks fails the test.
        FAIL() << "The bake went through.";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(fault.file));
        for (const std::string& mention : fault.mentions) {
            EXPECT_THAT(error.what(), testing::HasSubstr(mention));
        }
    }
}

// The range follows the size of the table, so a new entry is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Bake, BakeFailure, testing::Range<size_t>(0, std::size(FAULTS)),
                         [](const auto& test) { return FAULTS[test.param].title; });

}
}
