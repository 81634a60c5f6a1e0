/*
 * Draws the wheel from segment pictures on a ring that sits in a tilted, flattened parent, and
 * turns the ring to a given stop. Segments are children of the ring and the turn belongs to the
 * ring itself, so the pictures can be replaced at any time without disturbing a spin. The chosen
 * type is remembered so that newer multipliers can rebuild the same wheel.
 */
#include "games/slots/bonusGame/BonusWheel.hpp"

#include "engine/core/Text.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TiltedSprite.hpp"
#include "engine/tween/Tween.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "games/slots/Pieces.hpp"
#include "games/trellion/resources/GameArea.hpp"

#include <algorithm>
#include <numbers>

namespace reelhaven {
namespace {

constexpr double DEGREE = std::numbers::pi / 180;
constexpr std::size_t SEGMENT_COUNT = 32;
constexpr double RADIUS = 280;
constexpr double NEARLY_FLAT_VIEW = 0.1;

// Three stops to each of the 32 segments, 3.75 degrees apart.
constexpr std::uint32_t STOP_POSITIONS = 96;
constexpr double TURNS = 3;

/// Puts stop position 0 in front of seat 0.
constexpr double STOP_OFFSET = 62.5 * DEGREE;

void place(engine::Node& layer, double offset)
{
    layer.setScale(GameArea::scaleX());
    layer.setY(offset * GameArea::scaleY());
}

}

BonusWheel::BonusWheel(std::vector<BonusWheelType> wheelTypes)
    : _wheelTypes(std::move(wheelTypes))
    , _starPlayer(add<StarPlayer>())
{
    setName("bonusWheel");
    place(*_starPlayer, -282);

    const auto slant = add<engine::TiltedSprite>();
    place(*slant, -13);
    // Has to follow the placing, which sets both scales and would undo the flattening.
    slant->setScaleY(slant->scaleY() * WheelScaleY);
    slant->setRotationX(-16 * DEGREE);
    _ring = slant->add<Sprite>();
    _ring->setName("ring");

    place(*addCentredPicture(*this, "bonus_round_surround"), 58);

    _chair = add<Animation>(RHGameAssets::BONUS_CHAIR);
    place(*_chair, -50);
    _chair->setLooping(false);
    bounceChair();
    // The clip is started and stopped at once, so the chair stands still until it is told to
    // bounce.
    _chair->stop();

    on(engine::ADDED_TO_STAGE, lifetime(), [] { engine::Stage::current().setFieldOfView(NEARLY_FLAT_VIEW); });
}

void BonusWheel::setWheelType(std::string_view type)
{
    _type = type;
    _ring->disposeChildren();
    // Searched from the back, so the last of several entries with the same type counts. An unknown
    // type leaves the ring empty.
    const auto wheel = std::ranges::find(_wheelTypes.rbegin(), _wheelTypes.rend(), type, &BonusWheelType::type);
    for (std::size_t i = 0; i < SEGMENT_COUNT && wheel != _wheelTypes.rend(); ++i) {
        // A segment's picture lies before its angle, so each shows the multiplier before its own number.
        const std::size_t index = (i + SEGMENT_COUNT - 1) % SEGMENT_COUNT;
        // A short list leaves gaps: with 30 multipliers, the segments at i = 31 and i = 0 are
        // missing.
        if (index >= wheel->multipliers.size()) {
            continue;
        }
        const auto segment =
            addPicture(*_ring, engine::toLowerCase(type) + "_" + std::to_string(wheel->multipliers[index]));
        // The pivot is the corner at the hub, around which the segment is turned: i = 8 lies at 90
        // degrees.
        segment->alignPivot(engine::HAlign::Left, engine::VAlign::Bottom);
        segment->setWidth(RADIUS);
        segment->setScaleY(segment->scaleX());
        segment->setRotation(360 * DEGREE * static_cast<double>(i) / SEGMENT_COUNT);
    }
}

void BonusWheel::followWheelTypes(std::vector<BonusWheelType> wheelTypes)
{
    _wheelTypes = std::move(wheelTypes);
    if (_type) {
        // A copy, because setWheelType assigns to the remembered type while its argument is still
        // in use.
        setWheelType(std::string(*_type));
    }
}

void BonusWheel::spin(std::uint32_t finalStoppingPosition, std::function<void()> onStopped)
{
    // A higher stop turns the ring less, between two and three turns before the offset. Stop 24
    // gives 2.75 turns, 990 degrees, and ends at 927.5; stop 96 wraps round to 0.
    const double turns = TURNS - static_cast<double>(finalStoppingPosition % STOP_POSITIONS) / STOP_POSITIONS;
    engine::Tween(*_ring, SPIN_TIME)
        .to(ROTATION, turns * 360 * DEGREE - STOP_OFFSET)
        .onComplete(std::move(onStopped))
        .start(lifetime());
}

void BonusWheel::bounceChair()
{
    _chair->playByName("chair");
}

}
