/*
 * Shows a text in a bubble, fades it in, holds it and fades it out, then disposes itself, so
 * whoever adds it need not remove it.
 */
#include "games/slots/controlpanel/BonusBankTooltip.hpp"

#include "engine/tween/Timeline.hpp"
#include "games/slots/Pieces.hpp"
#include "games/trellion/components/IComponentFactory.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

using namespace engine;

namespace {

constexpr Rectangle BUBBLE{0, 0, 310, 130};
constexpr Rectangle BUBBLE_GRID{55, 10, 60, 45};
constexpr double TAIL_HEIGHT = 12;
constexpr Seconds FADE_TIME = 0.3s;
constexpr Seconds FADE_OUT_DELAY = 3s;

}

BonusBankTooltip::BonusBankTooltip(std::string_view text)
{
    setName("bonusBankTooltip");
    setTouchable(false);

    // The negative scale flips the picture to above the origin, from -130 to 0; moving it down by
    // its height brings it back to 0 to 130.
    const SpritePtr upsideDown = add<Sprite>();
    upsideDown->setScaleY(-1);
    upsideDown->setY(BUBBLE.height);
    addNineSlice(*upsideDown, "gizmo_bubble", BUBBLE_GRID, BUBBLE);

    const TextFieldPtr field =
        addChild(Services::componentFactory().getTextField(BUBBLE.width, BUBBLE.height - TAIL_HEIGHT));
    field->setY(TAIL_HEIGHT);
    field->setColor(BLACK);
    field->setFontSize(18);
    field->center();
    field->setText(text);

    setAlpha(0);
    // The fade-out is placed at 3 s on the timeline, not 3 s after the fade-in, so the bubble is
    // gone at 3.3 s.
    Timeline(lifetime())
        .append(Tween(*this, FADE_TIME).to(ALPHA, 1))
        .insert(FADE_OUT_DELAY, Tween(*this, FADE_TIME).to(ALPHA, 0))
        .append([this] { dispose(); });
}

}
