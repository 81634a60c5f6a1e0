/*
 * Lays out the question in one of two forms and places it below the stage, ready to slide in. The
 * flag _hasDetails picks the form, and setDetailsText raises it and rebuilds the popup, because
 * the plain form has no layer for the second line. The rebuild repeats setup, since the new layers
 * need their handlers and stretching too.
 */
#include "gamemodule/popups/RHConfirmationPopup.hpp"

#include "gamemodule/data/RHColours.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/popups/PopupLayers.hpp"
#include "games/trellion/resources/GameArea.hpp"

namespace reelhaven {

using namespace PopupLayers;

namespace {

constexpr std::string_view DETAILS = "bonus_bank_return_statement";

/// Where the entrance starts, as a share of the stage's height.
constexpr double BELOW_THE_SCREEN = 1.5;

}

Descriptor RHConfirmationPopup::getDescriptor() const
{
    // The buttons take their height as a parameter because the card with details is 80 taller
    // around the same centre. Its lower edge drops from 604 to 644, and the buttons move from 528
    // to 568 to stay 76 above it.
    constexpr auto yes = [](double y) {
        return button(BUTTON_TICK, "buttons green", {MIDDLE + 140, y, 240, BUTTON_HEIGHT},
                      T(Language::CONFIRMATION_YES));
    };
    constexpr auto no = [](double y) {
        return with(button(BUTTON_CLOSE, "pink", {MIDDLE - 140, y, 240, BUTTON_HEIGHT}, T(Language::CONFIRMATION_NO)),
                    &DescriptorLayer::touchPadding, 20);
    };
    static constexpr DescriptorLayer PLAIN[]{
        backdrop(BG),
        picture("lights", "backdrop_lights", MIDDLE, 384, 2),
        card("card", {MIDDLE, 414, 680, 380}),
        picture("emblem", "emblem_question", MIDDLE, 220),
        paragraph(TEXT, {MIDDLE, 390, 570, 160}, 40, RHColours::BLACK, T(Language::CONFIRMATION_WANT_TO_EXIT)),
        yes(528),
        no(528),
    };
    static constexpr DescriptorLayer WITH_DETAILS[]{
        backdrop(BG),
        picture("lights", "backdrop_lights", MIDDLE, 384, 2),
        card("card", {MIDDLE, 414, 680, 460}),
        picture("emblem", "emblem_question", MIDDLE, 180),
        paragraph(TEXT, {MIDDLE, 316, 570, 90}, 40, RHColours::BLACK, T(Language::CONFIRMATION_WANT_TO_EXIT)),
        panel("plate", "popup_plate", PLATE_GRID, {MIDDLE, 434, 590, 124}),
        paragraph(DETAILS, {MIDDLE, 432, 520, 100}, 30, GOLD),
        yes(568),
        no(568),
    };
    return _hasDetails ? Descriptor(WITH_DETAILS) : Descriptor(PLAIN);
}

void RHConfirmationPopup::setup()
{
    ConfirmationPopup::setup();
    stretchAcrossStage(BG);
    setY(BELOW_THE_SCREEN * GameArea::stageHeight());
}

void RHConfirmationPopup::setDetailsText(std::string_view text)
{
    disposeChildren();
    // Must be set before build, which needs the layout with the DETAILS layer. The text comes
    // last, once that layer exists.
    _hasDetails = true;
    build();
    setup();
    setText(DETAILS, text);
}

}
