/*
 * Turns the counter's current background type into a texture and a number colour by looking it up
 * in one table, BADGES. The type is read afresh at each call, so a new one set by the gizmo counts
 * from the next lookup on.
 */
#include "gamemodule/games/luckyDials/LDScatterCounter.hpp"

#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"

#include <algorithm>

namespace reelhaven {

namespace {

constexpr ScatterCounterSkin SKIN{
    .fontType = RHFonts::AVENIR_NEXT_CONDENSED_REELS_CL,
    .fontSize = 21,
    .fontColour = engine::WHITE,
    .defaultTextureName = "gizmo_wheel_empty",
    .seatedTextureName = "gizmo_wheel_seated",
    .starPlayerTextureName = "gizmo_wheel_star_player",
    .offsetFromLeft = 87,
    .offsetFromTop = 10,
    .isBackgroundRotatingOnUpdate = true,
    .seatedPlayerAnimation = RHGameAssets::SEATED_SEAT,
    .starPlayerAnimation = RHGameAssets::SMALL_STAR,
};

struct Badge {
    std::string_view type;
    std::string_view texture;
    // Quattro and the star badges name no colour in the table and so get the skin's white.
    engine::Color numberColour = SKIN.fontColour;
};

constexpr Badge BADGES[]{
    {LDScatterCounter::WHEELTYPE_FOURWAY, "gizmo_wheel_fourway", 0x811E00},
    {LDScatterCounter::WHEELTYPE_QUATTRO, "gizmo_wheel_quattro"},
    {LDScatterCounter::WHEELTYPE_TRIPLETTO, "gizmo_wheel_tripletto", 0x430073},
    {LDScatterCounter::WHEELTYPE_TWINTOP, "gizmo_wheel_twintop", 0x0E4100},
    {LDScatterCounter::WHEELTYPE_ULTIMO, "gizmo_wheel_ultimo", 0x491A00},
    {LDScatterCounter::WHEELTYPE_STARPLAYER_FOURWAY, "gizmo_wheel_star_player_fourway"},
    {LDScatterCounter::WHEELTYPE_STARPLAYER_QUATTRO, "gizmo_wheel_star_player_quattro"},
    {LDScatterCounter::WHEELTYPE_STARPLAYER_TRIPLETTO, "gizmo_wheel_star_player_tripletto"},
    {LDScatterCounter::WHEELTYPE_STARPLAYER_TWINTOP, "gizmo_wheel_star_player_twintop"},
    {LDScatterCounter::WHEELTYPE_STARPLAYER_ULTIMO, "gizmo_wheel_star_player_ultimo"},
    {ScatterCounter::TYPE_STARPLAYER, SKIN.starPlayerTextureName},
    {ScatterCounter::TYPE_SEATED, SKIN.seatedTextureName},
};

// Matches the whole name exactly. An unknown type gets the empty wheel and white digits instead of
// failing. The result holds a view of the argument in that case and must not outlive that text.
Badge badgeOf(std::string_view type)
{
    const auto found = std::ranges::find(BADGES, type, &Badge::type);
    return found == std::end(BADGES) ? Badge{.type = type, .texture = SKIN.defaultTextureName} : *found;
}

}

LDScatterCounter::LDScatterCounter()
    : ScatterCounter(SKIN)
{
}

bool LDScatterCounter::updateWithAnimation() const
{
    // A changed count is animated only while the badge is neither the seated one nor a star one.
    return backgroundType() != TYPE_SEATED && !isStarType() && countHasChanged();
}

std::string_view LDScatterCounter::getBackgroundTextureName() const
{
    return badgeOf(backgroundType()).texture;
}

engine::Color LDScatterCounter::fontColour() const
{
    return badgeOf(backgroundType()).numberColour;
}

}
