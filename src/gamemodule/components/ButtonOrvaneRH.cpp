/*
 * Turns a style string into the picture of a button's up state. A style is tried in a fixed order:
 * directly as a texture name when the button has its own nine-slice grid, then against the box
 * words, then as the name of an existing picture, and last against the general words. Stretched
 * looks get their grid and the box's size on the image itself, while a picture named by the style
 * is fitted by resizing the button.
 */
#include "gamemodule/components/ButtonOrvaneRH.hpp"

#include "engine/core/Text.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"
#include "games/trellion/resources/AssetsManager.hpp"

#include <algorithm>
#include <span>

namespace reelhaven {
namespace {

using engine::Image;
using engine::Rectangle;

/// The look of the styles that hold the word.
struct Look {
    std::string_view word;
    std::string_view texture;
    // Left empty, the picture is stretched as a whole, as "blank_transparent" is.
    std::optional<Rectangle> grid;
    bool stretched = true;
};

constexpr Rectangle DEFAULT_GRID{34, 25, 30, 40};

/// These win even over a picture of the style's own name.
constexpr Look BOX_LOOKS[]{
    {"friendBox", "friendBox", Rectangle{4, 4, 7, 7}},
    {"social_slice9_ring", "social_slice9_ring", Rectangle{10, 10, 4, 4}},
    {"blue_box", "blue_box", Rectangle{10, 10, 217, 39}},
    {"grey_box", "grey_box", Rectangle{10, 10, 217, 39}},
    {"green_box", "green_box", Rectangle{2, 10, 94, 39}},
    {"blank", "blank_transparent"},
};

/// The first match counts, and the last line matches every style.
constexpr Look WORD_LOOKS[]{
    {"tickBox_pink", "tickbox_pink", Rectangle{4, 4, 38, 36}},
    {"tickBox_green", "tickbox_green", Rectangle{4, 4, 38, 36}},
    {"tabbar_unselected", "tab", Rectangle{5, 5, 5, 2}},
    {"tabbar_selected", "tab_selected", Rectangle{5, 5, 12, 6}},
    {"pink", "button_hotpink", DEFAULT_GRID},
    {"green", "button_green", DEFAULT_GRID},
    {"light_blue", "button_lightblue", DEFAULT_GRID},
    {"orange", "button_orange", DEFAULT_GRID},
    {.word = "close", .texture = "close_cross", .stretched = false},
    {"red", "button_red", DEFAULT_GRID},
    {"roundedrectangle9", "roundedrectangle9", Rectangle{10, 10, 2, 2}},
    {"", "button_green", DEFAULT_GRID},
};

// Table order decides between overlapping words: "tickBox_green" also holds "green", so its line
// has to come before the plain colour. The result points into a static table and is null when no
// word matches.
const Look* findLook(std::span<const Look> looks, std::string_view style)
{
    const auto found =
        std::ranges::find_if(looks, [&](const Look& look) { return engine::contains(style, look.word); });
    return found == looks.end() ? nullptr : &*found;
}

}

void ButtonOrvaneRH::setButtonColor(std::string_view style)
{
    createImage(style);
    setText(text().value_or(""));
}

void ButtonOrvaneRH::makeSureTextFieldExists()
{
    ButtonOrvane::makeSureTextFieldExists();
    label().setAutoScale(true);
}

void ButtonOrvaneRH::createImage(std::string_view style)
{
    if (scale9Grid()) {
        showStretched(style, scale9Grid());
        scaleToBox();
        return;
    }
    const Look* look = findLook(BOX_LOOKS, style);
    // The lookup is skipped once a box look has matched, which is what lets that look win.
    if (const engine::TexturePtr own = look ? nullptr : AssetsManager::findTexture(style)) {
        setUpState(engine::make<Image>(own));
        scaleToBox();
        return;
    }

    look = look ? look : findLook(WORD_LOOKS, style);
    // An unstretched look, such as "close", keeps its picture's own size, so the box is not
    // applied to it.
    if (!look->stretched) {
        setUpState(engine::make<Image>(AssetsManager::getTexture(look->texture)));
        return;
    }
    showStretched(look->texture, look->grid);
    // The up state is null when the texture was not found. A clear face keeps its size, unlike a
    // missing one.
    if (upState() && (engine::contains(style, "blank") || engine::contains(style, "hiddenBackTexture"))) {
        upState()->setAlpha(0);
    }
}

void ButtonOrvaneRH::showStretched(std::string_view texture, const std::optional<Rectangle>& grid)
{
    const engine::TexturePtr picture = AssetsManager::getTexture(texture);
    setUpState(picture ? engine::make<Image>(picture) : nullptr);
    if (picture) {
        upState()->setScale9Grid(grid);
        upState()->setSize(boxWidth(), boxHeight());
    }
}

void ButtonOrvaneRH::scaleToBox()
{
    // A side that is zero or less counts as not given, and the button keeps its present size along
    // it.
    if (boxWidth() > 0) {
        setWidth(boxWidth());
    }
    if (boxHeight() > 0) {
        setHeight(boxHeight());
    }
}

}
