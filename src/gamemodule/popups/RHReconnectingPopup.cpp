#include "gamemodule/popups/RHReconnectingPopup.hpp"

#include "engine/core/Loop.hpp"
#include "engine/tween/Tween.hpp"
#include "games/trellion/popups/PopupLayers.hpp"
#include "games/trellion/resources/GameArea.hpp"

#include <numbers>

namespace reelhaven {
namespace {

using namespace PopupLayers;

constexpr std::string_view VEIL = "veil";
constexpr std::string_view SPINNER = "spinner";
constexpr Box VEIL_BOX{MIDDLE, 384, 1600, 800};

constexpr engine::Seconds SHOWN_FOR{4};
constexpr engine::Seconds TURN_TIME{1.5};
constexpr double TURN = 354 * std::numbers::pi / 180;

constexpr DescriptorLayer DESCRIPTOR[]{
    with(panel(VEIL, "bg_levelup", {2, 2, 252, 124}, VEIL_BOX), &DescriptorLayer::alpha, 0.9),
    picture("title", "Reconnecting_title", MIDDLE, 274),
    picture("message", "Reconnecting_message", MIDDLE, 384),
    picture(SPINNER, "Reconnecting_spinner", MIDDLE, 524, 0.8),
};

}

Descriptor RHReconnectingPopup::getDescriptor() const
{
    return DESCRIPTOR;
}

void RHReconnectingPopup::setup()
{
    SlidingPopup::setup();
    if (GameArea::visibleWidth() > VEIL_BOX.width) {
        stretchAcrossStage(VEIL);
    }
    engine::Tween(component(SPINNER), TURN_TIME)
        .by(ROTATION, TURN)
        .ease(engine::ease::linear)
        .repeat(engine::Tween::FOREVER)
        .start(lifetime());
    after(lifetime(), SHOWN_FOR, [this] { close(); });
}

}
