/*
 * Reads the screen tags, with the atlases from an attribute and the animations from the tag's
 * text, and gathers the atlases of all screens into one list.
 */
#include "tools/bake/source/Screens.hpp"

namespace bake {

std::vector<Screen> readScreens(const std::vector<Element>& elements)
{
    std::vector<Screen> screens;
    for (const Element& element : elements) {
        element.expectTag("screen");
        screens.push_back({element.get("name"), words(element.get("atlases")), words(element.text)});
    }
    return screens;
}

Texts atlasesOf(const std::vector<Screen>& screens)
{
    Texts atlases;
    for (const Screen& screen : screens) {
        for (const std::string& atlas : screen.atlases) {
            // Keeps the order of first appearance: "a b" and "b c" give a, b, c.
            if (!contains(atlases, atlas)) {
                atlases.push_back(atlas);
            }
        }
    }
    return atlases;
}

}
