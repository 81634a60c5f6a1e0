#pragma once

#include "games/trellion/components/DescriptorLayer.hpp"

/// The records that popups are made of, so that all of them share one look. Everything is placed by its centre.
///
///     using namespace PopupLayers;
///     constexpr DescriptorLayer DESCRIPTOR[]{
///         card("bg", {MIDDLE, 384, 600, 360}),
///         line("title", {MIDDLE, 260, 500, 70}, 44, HEADING, "Hello"),
///         button("button_ok", "green", {MIDDLE, 490, 240, BUTTON_HEIGHT}, T(Language::OK)),
///     };
namespace reelhaven::PopupLayers {

inline constexpr double MIDDLE = 512;
inline constexpr double BUTTON_HEIGHT = 84;
inline constexpr int LABEL_SIZE = 34;

/// A card's picture ends in a rim all round, and in a shadow below.
inline constexpr double RIM = 9;
inline constexpr double SHADOW = 3;

/// The widths of the ornaments "corner_pattern" and "corner_overlay_red".
inline constexpr double PATTERN_SIZE = 120;
inline constexpr double OVERLAY_SIZE = 140;

// On a light card.
inline constexpr engine::Color HEADING = 0xB3125F;
inline constexpr engine::Color INK = 0x2A2041;

// On a dark ground.
inline constexpr engine::Color GOLD = 0xFFD84A;

/// The tint of the backdrops that hide the whole screen.
inline constexpr engine::Color DARK_GREY = 0x1E1830;

inline constexpr engine::Rectangle POPUP_BG_GRID{32, 32, 23, 23};
inline constexpr engine::Rectangle SOCIAL_SLICE_GRID{23, 23, 55, 51};
inline constexpr engine::Rectangle OFFER_SLICE_GRID{48, 48, 24, 104};
inline constexpr engine::Rectangle SLICE9_BUTTON_GRID{35, 0, 8, 76};
inline constexpr engine::Rectangle PLATE_GRID{28, 28, 8, 8};

struct Box {
    double centreX = 0;
    double centreY = 0;
    double width = 0;
    double height = 0;

    constexpr engine::Point topLeft() const { return {centreX - width / 2, centreY - height / 2}; }
    constexpr engine::Point topRight() const { return {centreX + width / 2, centreY - height / 2}; }
};

using Text = std::optional<LayerText>;

/// A component of any kind that fills the box.
constexpr DescriptorLayer boxed(std::string_view name, std::string_view type, std::string_view asset, const Box& box)
{
    return {.layerName = name,
            .type = type,
            .assetName = asset,
            .x = box.topLeft().x,
            .y = box.topLeft().y,
            .width = box.width,
            .height = box.height};
}

/// At its own size, times the scale. A negative scale turns it upside down.
constexpr DescriptorLayer picture(std::string_view name, std::string_view asset, double centreX, double centreY,
                                  double scale = 1)
{
    return {.layerName = name,
            .type = TYPE_IMAGE,
            .assetName = asset,
            .x = centreX,
            .y = centreY,
            .scale = scale,
            .alignPivot = true,
            .touchable = false};
}

constexpr DescriptorLayer panel(std::string_view name, std::string_view asset, const engine::Rectangle& grid,
                                const Box& box)
{
    DescriptorLayer layer = boxed(name, TYPE_SCALE9, asset, box);
    layer.scale9Grid = grid;
    return layer;
}

/// The plain light card.
constexpr DescriptorLayer card(std::string_view name, const Box& box)
{
    return panel(name, "popup_bg", POPUP_BG_GRID, box);
}

/// Hides the design screen. `Popup::stretchAcrossStage` makes it hide a wider one.
constexpr DescriptorLayer backdrop(std::string_view name)
{
    DescriptorLayer layer = boxed(name, TYPE_IMAGE, "blank", {MIDDLE, 384, 1024, 776});
    layer.color = DARK_GREY;
    return layer;
}

/// Centred text that wraps, and shrinks if it still does not fit.
constexpr DescriptorLayer paragraph(std::string_view name, const Box& box, int size, engine::Color color,
                                    const Text& text = {})
{
    DescriptorLayer layer = boxed(name, TYPE_TEXT, {}, box);
    layer.text = text;
    layer.fontSize = size;
    layer.color = color;
    layer.hAlign = HAlign::Center;
    layer.vAlign = VAlign::Center;
    layer.autoScale = true;
    layer.rowSpacing = 0.82;
    layer.touchable = false;
    return layer;
}

/// One centred line, which shrinks to fit.
constexpr DescriptorLayer line(std::string_view name, const Box& box, int size, engine::Color color,
                               const Text& text = {})
{
    DescriptorLayer layer = paragraph(name, box, size, color, text);
    layer.multiline = false;
    return layer;
}

/// A button without a label.
constexpr DescriptorLayer iconButton(std::string_view name, std::string_view style, const Box& box,
                                     double touchPadding = 0)
{
    DescriptorLayer layer = boxed(name, TYPE_BUTTON, style, box);
    layer.touchPadding = touchPadding;
    return layer;
}

/// The round button on one of a card's upper corners.
constexpr DescriptorLayer cornerButton(std::string_view name, std::string_view style, engine::Point corner,
                                       double touchPadding = 20)
{
    constexpr double INSET = 16;
    return iconButton(name, style, {corner.x + (corner.x < MIDDLE ? INSET : -INSET), corner.y + INSET, 64, 64},
                      touchPadding);
}

/// An ornament that is drawn for a card's upper left corner and is `size` wide, and the same in the opposite corner.
constexpr DescriptorLayer upperOrnament(std::string_view name, std::string_view asset, double size, const Box& card)
{
    return picture(name, asset, card.topLeft().x + RIM + size / 2, card.topLeft().y + RIM + size / 2);
}

constexpr DescriptorLayer lowerOrnament(std::string_view name, std::string_view asset, double size, const Box& card)
{
    const double inset = RIM + size / 2;
    return picture(name, asset, card.topRight().x - inset, card.topRight().y + card.height - inset - SHADOW, -1);
}

constexpr DescriptorLayer button(std::string_view name, std::string_view style, const Box& box, const Text& text = {},
                                 int size = LABEL_SIZE)
{
    DescriptorLayer layer = boxed(name, TYPE_BUTTON, style, box);
    layer.text = text;
    layer.fontSize = size;
    layer.multiline = false;
    layer.addHorizontalPadding = LabelPadding{20, 20};

    // The face sits above the picture's middle, to leave room for its shadow.
    layer.addVerticalPadding = LabelPadding{0, 4};
    return layer;
}

/// A button whose picture is stretched by a grid of its own.
constexpr DescriptorLayer slicedButton(std::string_view name, std::string_view asset, const engine::Rectangle& grid,
                                       const Box& box, const Text& text = {}, int size = LABEL_SIZE)
{
    DescriptorLayer layer = button(name, asset, box, text, size);
    layer.type = TYPE_SCALE9_BUTTON;
    layer.scale9Grid = grid;
    return layer;
}

constexpr DescriptorLayer textBox(std::string_view name, const Box& box, const LayerText& placeholder)
{
    DescriptorLayer layer = boxed(name, TYPE_TEXTBOX, {}, box);
    layer.defaultText = placeholder;
    return layer;
}

/// The record with one more key: `with(line(...), &DescriptorLayer::hAlign, HAlign::Left)`.
template <typename Key, typename Value>
constexpr DescriptorLayer with(DescriptorLayer layer, Key DescriptorLayer::*key, const Value& value)
{
    layer.*key = value;
    return layer;
}

constexpr DescriptorLayer hidden(const DescriptorLayer& layer)
{
    return with(layer, &DescriptorLayer::visible, false);
}

constexpr DescriptorLayer leftAligned(const DescriptorLayer& layer)
{
    return with(layer, &DescriptorLayer::hAlign, HAlign::Left);
}

}
