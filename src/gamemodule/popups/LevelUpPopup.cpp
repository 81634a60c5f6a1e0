/*
 * Shows the reward of a new level once the popup has slid in, then closes on a timer. init stores
 * the amount and the digit style, setup stretches the shade, and the end of the opening animation
 * triggers showReward. init therefore has to run before that moment, or the number shown is 0.
 */
#include "gamemodule/popups/LevelUpPopup.hpp"

#include "engine/core/Loop.hpp"
#include "games/slots/commands/TableCommands.hpp"
#include "games/trellion/popups/PopupLayers.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

namespace {

using namespace PopupLayers;

constexpr std::string_view SHADE = "shade";
constexpr double SHADE_OVERHANG = 100;
constexpr Box CARD{MIDDLE, 384, 640, 420};

constexpr engine::Point REWARD_POSITION{15, 137};
constexpr double REWARD_SCALE = 1.4;
constexpr engine::Seconds SHOWN_FOR{3};

constexpr DescriptorLayer DESCRIPTOR[]{
    with(picture(SHADE, "bg_levelup", MIDDLE, 384), &DescriptorLayer::alpha, 0.8),
    panel("frame", "social_slice", SOCIAL_SLICE_GRID, CARD),
    upperOrnament("pattern_on_left", "corner_pattern", PATTERN_SIZE, CARD),
    lowerOrnament("pattern_on_right", "corner_pattern", PATTERN_SIZE, CARD),
    picture("chip", "levelup_chip", MIDDLE, 374),
    picture("title", "levelup", MIDDLE, 196),
};

// Families without a case of their own get the RH_YELLOW digits, which the popup also starts out
// with.
NumberStyle numberStyleOf(SlotFamilyEnum family)
{
    switch (family) {
    case SlotFamilyEnum::GUMMY_FALL:
        return AnimatedNumber::GF_YELLOW;
    case SlotFamilyEnum::CAVERN_QUEST:
        return AnimatedNumber::CQ_YELLOW;
    default:
        return AnimatedNumber::RH_YELLOW;
    }
}

}

LevelUpPopup::LevelUpPopup()
{
    Services::playerService().requestLatestBalance();
}

Descriptor LevelUpPopup::getDescriptor() const
{
    return DESCRIPTOR;
}

void LevelUpPopup::setup()
{
    SlidingPopup::setup();
    // The descriptor gives the shade no size, so it is stretched here to 100 units beyond the
    // visible width and the designed height.
    component(SHADE).setWidth(GameArea::visibleWidth() + SHADE_OVERHANG);
    component(SHADE).setHeight(GameArea::DESIGNED_GAME_HEIGHT + SHADE_OVERHANG);
}

engine::Promise<> LevelUpPopup::animatePopupOpening()
{
    return SlidingPopup::animatePopupOpening().then(lifetime(), [this] { showReward(); });
}

void LevelUpPopup::init(const PlayerLevelUpMessage& levelUp, SlotFamilyEnum family)
{
    _chipReward = levelUp.chipReward;
    _numberStyle = numberStyleOf(family);
}

void LevelUpPopup::showReward()
{
    // The popup slides in again after another one has covered it.
    if (_reward) {
        // A second pass would lay another number over the first and start another closing timer.
        return;
    }
    _reward = add<AnimatedNumber>(_numberStyle);
    _reward->setName("reward");
    _reward->setPosition(REWARD_POSITION);
    _reward->animateInAndStay(std::to_string(_chipReward), 1);
    _reward->applyScale(REWARD_SCALE);
    // The three seconds count from the end of the first slide-in, not from the popup's creation.
    after(lifetime(), SHOWN_FOR, [this] { close(); });
}

}
