/*
 * Draws the leaving question on a card over a stage-wide backdrop and connects its two buttons to
 * the inherited onConfirm and onDeny.
 */
#include "gamemodule/popups/RHLeaveGameConfirmationPopup.hpp"

#include "gamemodule/data/RHColours.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/popups/PopupLayers.hpp"

namespace reelhaven {

using namespace PopupLayers;

namespace {

constexpr std::string_view BACKGROUND = "background";

}

Descriptor RHLeaveGameConfirmationPopup::getDescriptor() const
{
    static constexpr DescriptorLayer DESCRIPTOR[]{
        // Only the type of the ready-made backdrop is replaced. Its name must stay the one that
        // setup passes to stretchAcrossStage.
        with(backdrop(BACKGROUND), &DescriptorLayer::type, TYPE_SCALE9),
        picture("lights", "backdrop_lights", MIDDLE, 384, 2),
        card("card", {MIDDLE, 414, 680, 460}),
        picture("emblem", "emblem_exit", MIDDLE, 180),
        paragraph(TEXT, {MIDDLE, 316, 570, 90}, 40, RHColours::BLACK, T(Language::CONFIRMATION_WANT_TO_EXIT)),
        panel("plate", "popup_plate", PLATE_GRID, {MIDDLE, 434, 590, 124}),
        paragraph("bonus_bank_return_statement", {MIDDLE, 432, 520, 100}, 30, GOLD,
                  T(Language::CONFIRMATION_LEAVE_GAME_2)),
        button(BUTTON_YES, "button_blue_leave_game", {MIDDLE + 140, 568, 240, BUTTON_HEIGHT}, "YES"),
        button(BUTTON_NO, "button_blue_leave_game", {MIDDLE - 140, 568, 240, BUTTON_HEIGHT}, "NO"),
    };
    return DESCRIPTOR;
}

void RHLeaveGameConfirmationPopup::setup()
{
    LeaveGameConfirmationPopup::setup();
    stretchAcrossStage(BACKGROUND);
    onTriggered(BUTTON_YES, [this] { onConfirm(); });
    onTriggered(BUTTON_NO, [this] { onDeny(); });
}

}
