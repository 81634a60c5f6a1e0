/*
 * Builds a banner from a list of layer descriptors: a background, a frame, a logo at the head, and
 * two texts with their shadows. The skin given at construction supplies the background and the
 * widths of both texts, and setUp combines it with fixed coordinates, measured in a frame 896
 * wide.
 */
#include "gamemodule/games/common/RHFeedbackMessage.hpp"

#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"

namespace reelhaven {

namespace {

constexpr double FRAME_WIDTH = 896;
constexpr engine::Point LOGO_CENTRE{FRAME_WIDTH / 2, 14};

DescriptorLayer logo(std::string_view name)
{
    return {.layerName = name,
            .type = TYPE_IMAGE,
            .assetName = "star_02",
            .x = LOGO_CENTRE.x,
            .y = LOGO_CENTRE.y,
            .width = 28,
            .height = 27,
            .scale = 1.3};
}

DescriptorLayer text(std::string_view name, const engine::Rectangle& box, int size, HAlign align)
{
    return {.layerName = name,
            .type = TYPE_TEXT,
            .x = box.x,
            .y = box.y,
            .width = box.width,
            .height = box.height,
            .font = RHFonts::AVENIR_NEXT_CONDENSED_REELS_LD,
            .fontSize = size,
            .hAlign = align,
            .vAlign = VAlign::Center,
            .touchable = false};
}

// The layer comes in by value, so the text it is made from keeps its own name, place and colour. A
// title at y 27 gets its shadow at 29.
DescriptorLayer shadowOf(DescriptorLayer layer, std::string_view name)
{
    layer.layerName = name;
    layer.y = layer.y.value_or(0) + 2;
    layer.color = 0x1A0830;
    return layer;
}

}

RHFeedbackMessage::RHFeedbackMessage(const Skin& skin)
    : _skin(skin)
{
}

void RHFeedbackMessage::setUp()
{
    FeedbackMessage::setUp();
    const DescriptorLayer title = text(TITLE_TEXT, {44, 27, _skin.titleWidth, 50}, 35, HAlign::Left);
    // Centred in the frame whatever its width: a message 700 wide starts at (896 - 700) / 2 = 98.
    const DescriptorLayer message =
        text(MESAGE_TEXT, {(FRAME_WIDTH - _skin.messageWidth) / 2, 92, _skin.messageWidth, 110}, 28, HAlign::Center);
    // The background ends at 885 by 217, within the frame's 896 by 231. Each shadow is listed
    // before its text.
    const DescriptorLayer layers[]{
        {.layerName = BACKGROUND_IMAGE,
         .type = TYPE_IMAGE,
         .assetName = _skin.background,
         .x = 10,
         .y = 10,
         .width = 875,
         .height = 207},
        {.layerName = FRAME_IMAGE, .type = TYPE_IMAGE, .assetName = "msg_frame", .width = FRAME_WIDTH, .height = 231},
        {.layerName = LOGO_BACK_ANIM,
         .type = TYPE_ANIMATION,
         .assetName = RHGameAssets::MSG_HEAD_BACKROUND,
         .x = LOGO_CENTRE.x,
         .y = LOGO_CENTRE.y},
        logo(LOGO_IMAGE),
        logo(LOGO_OVERLAY_IMAGE),
        shadowOf(title, TITLE_TEXT_SHADOW),
        title,
        shadowOf(message, MESAGE_TEXT_SHADOW),
        message,
    };
    buildWithDescriptor(layers);
}

}
