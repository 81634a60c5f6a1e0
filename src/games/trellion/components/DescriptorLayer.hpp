#pragma once

#include "engine/core/Numbers.hpp"
#include "engine/display/Color.hpp"
#include "engine/display/Geometry.hpp"
#include "games/trellion/components/Font.hpp"
#include "games/trellion/localisation/LocalisedString.hpp"

#include <optional>
#include <span>
#include <variant>

namespace reelhaven {

using engine::HAlign;
using engine::VAlign;

// The kinds of layer. A view adds kinds of its own by overriding `construct`.
inline constexpr std::string_view TYPE_SPRITE = "sprite";
inline constexpr std::string_view TYPE_IMAGE = "image";
inline constexpr std::string_view TYPE_ANIMATION = "animation";
inline constexpr std::string_view TYPE_ANIMATED_BUTTON = "animated_button";
inline constexpr std::string_view TYPE_TEXT = "text";
inline constexpr std::string_view TYPE_BUTTON = "buttons";
inline constexpr std::string_view TYPE_ALPHABET = "alphabet";
inline constexpr std::string_view TYPE_CHATBOX = "chatbox";
inline constexpr std::string_view TYPE_TEXTBOX = "textbox";
inline constexpr std::string_view TYPE_BACKGROUND = "background";
inline constexpr std::string_view TYPE_FRAME = "frame";
inline constexpr std::string_view TYPE_SCALE9 = "scale_9_image";
inline constexpr std::string_view TYPE_SCALE9_BUTTON = "scale_9_button";
inline constexpr std::string_view TYPE_LIST = "list";
inline constexpr std::string_view TYPE_LOADING_INDICATOR = "loading_indicator";
inline constexpr std::string_view TYPE_TOURNAMENT_BUDDIES = "tournament_buddies";
inline constexpr std::string_view TYPE_SCROLL_CONTAINER = "scroll_container";

/// As a width or height: whatever the picture measures.
inline constexpr double NATURAL_SIZE = engine::NOT_A_NUMBER;

/// A fixed text, or one that is looked up when the layer is built.
using LayerText = std::variant<std::string_view, LocalisedString>;

/// The margins of a button's label: left and right, or top and bottom.
struct LabelPadding {
    double before = 0;
    double after = 0;
};

/// One component of a view, in design units. A record names the keys that it needs, in the order in which they stand
/// here; the others leave the component as it is made, and so does a key that its kind has no use for.
///
///     constexpr DescriptorLayer DESCRIPTOR[]{
///         {.layerName = "bg", .type = TYPE_IMAGE, .assetName = "popup_bg", .x = 212, .y = 184},
///         {.layerName = "title", .type = TYPE_TEXT, .x = 242, .y = 200, .width = 540, .height = 60,
///          .text = T(Language::OK), .fontSize = 40, .hAlign = HAlign::Center},
///     };
struct DescriptorLayer {
    std::string_view layerName;
    std::string_view type;
    std::string_view assetName;

    std::optional<double> x;
    std::optional<double> y;
    double width = NATURAL_SIZE;
    double height = NATURAL_SIZE;
    std::optional<engine::Rectangle> scale9Grid;

    std::optional<LayerText> text;
    std::optional<LayerText> defaultText;
    std::optional<Font> font;
    std::optional<int> fontSize;

    /// Of a text, of a button's label, or an image's tint.
    std::optional<engine::Color> color;
    std::optional<HAlign> hAlign;
    std::optional<VAlign> vAlign;
    std::optional<bool> autoScale;
    std::optional<bool> multiline;
    std::optional<double> rowSpacing;

    std::optional<double> textX;
    std::optional<LabelPadding> addHorizontalPadding;
    std::optional<LabelPadding> addVerticalPadding;
    std::optional<double> touchPadding;

    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> pivotX;
    std::optional<double> pivotY;

    /// Puts the pivot at the centre.
    bool alignPivot = false;
    std::optional<double> alpha;
    std::optional<bool> visible;
    std::optional<bool> touchable;
    std::optional<double> playSpeed;

    /// Only for the records of an overlay, see `overlayDescriptors`.
    bool remove = false;
    std::string_view before;
    std::string_view after;
};

/// The layers of a view, from the back to the front.
using Descriptor = std::span<const DescriptorLayer>;

}
