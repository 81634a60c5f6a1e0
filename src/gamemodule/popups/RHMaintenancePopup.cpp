/*
 * Shows one of several maintenance notices on a single card. The layout is built for a warning
 * with buttons, and init then looks up the kind in NOTICES and fills in the title and message. For
 * MAINTENANCE_STARTS_NOW it also calls showClosed, which rearranges the same layers. Since init
 * writes to layers by name, they must have been built before it is called.
 */
#include "gamemodule/popups/RHMaintenancePopup.hpp"

#include "games/trellion/components/TextFieldOrvane.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/popups/PopupLayers.hpp"
#include "infrastructure/availability/ShowMaintenanceMessage.hpp"

#include <algorithm>

namespace reelhaven {
namespace {

using namespace PopupLayers;

constexpr std::string_view ICON = "icon";
constexpr std::string_view TITLE = "text_title";
constexpr std::string_view MESSAGE = "text_message";
constexpr std::string_view BUTTON_CLOSE = "button_close";
constexpr std::string_view BUTTON_OK = "button_ok";

constexpr Box CARD{MIDDLE, 384, 750, 450};

constexpr DescriptorLayer DESCRIPTOR[]{
    panel("background", "offer_slice", OFFER_SLICE_GRID, CARD),
    upperOrnament("corner_left", "corner_overlay_red", OVERLAY_SIZE, CARD),
    lowerOrnament("corner_right", "corner_overlay_red", OVERLAY_SIZE, CARD),
    picture(ICON, "icon_maintainance", 236, 352, 0.5),
    line(TITLE, {MIDDLE, 232, 500, 76}, 44, HEADING),
    paragraph(MESSAGE, {MIDDLE + 66, 370, 520, 190}, 32, INK),
    cornerButton(BUTTON_CLOSE, "close_cross", CARD.topRight(), 30),
    button(BUTTON_OK, "btn_green", {MIDDLE, 530, 260, BUTTON_HEIGHT}, "OK"),
};

constexpr engine::Point CLOSED_ICON_CENTRE{MIDDLE, 366};
constexpr Box CLOSED_MESSAGE_BOX{MIDDLE, 520, 520, 104};

// The title and message are phrase keys. An empty minutes means that the caller's countdown is
// used.
struct Notice {
    std::string_view kind;
    std::string_view title;
    std::string_view message;
    std::string_view minutes;
};

constexpr Notice NOTICES[]{
    {ShowMaintenanceMessage::MAINTENANCE_STARTS_IN_10_MIN, Language::MAINTENANCE_TEMP_CLOSING_LONG_TITLE,
     Language::MAINTENANCE_TEMP_CLOSING_LONG_MESSAGE, "10"},
    {ShowMaintenanceMessage::MAINTENANCE_STARTS_IN_5_MIN, Language::MAINTENANCE_TEMP_CLOSING_MEDIUM_TITLE,
     Language::MAINTENANCE_TEMP_CLOSING_MEDIUM_MESSAGE, "5"},
    {ShowMaintenanceMessage::MAINTENANCE_STARTS_IN_1_MIN, Language::MAINTENANCE_TEMP_CLOSING_SHORT_TITLE,
     Language::MAINTENANCE_TEMP_CLOSING_SHORT_MESSAGE},
    {ShowMaintenanceMessage::MAINTENANCE_SCHEDULED, Language::MAINTENANCE_SCHEDULED_TITLE,
     Language::MAINTENANCE_SCHEDULED_MESSAGE},
    {ShowMaintenanceMessage::MAINTENANCE_STARTS_NOW, Language::MAINTENANCE_TEMP_CLOSED_TITLE,
     Language::MAINTENANCE_TEMP_CLOSED_MESSAGE},
};

}

Descriptor RHMaintenancePopup::getDescriptor() const
{
    return DESCRIPTOR;
}

void RHMaintenancePopup::setup()
{
    SlidingPopup::setup();
    closeOn(BUTTON_CLOSE);
    closeOn(BUTTON_OK);
}

void RHMaintenancePopup::init(std::string_view kind, std::string_view countdown)
{
    const Notice* notice = std::ranges::find(NOTICES, kind, &Notice::kind);
    if (notice == std::end(NOTICES)) {
        // Leaves before touching a layer, so an unknown kind keeps whatever text was there.
        return;
    }
    // A fixed time wins over the caller's: the ten-minute notice says 10 whatever countdown is
    // passed. The scheduled one has no minutes and takes the countdown.
    const std::string timeLeft(notice->minutes.empty() ? countdown : notice->minutes);
    setText(TITLE, Language::getInstance().getPhrase(notice->title, {timeLeft}));
    setText(MESSAGE, Language::getInstance().getPhrase(notice->message, {timeLeft}));
    if (kind == ShowMaintenanceMessage::MAINTENANCE_STARTS_NOW) {
        showClosed();
    }
}

// Nothing here turns the layers back, so a later init with another kind would change the texts but
// keep this arrangement.
void RHMaintenancePopup::showClosed()
{
    // The buttons have to go because the message moves into their place: its new box runs from 468
    // to 572, across the OK button's centre at 530.
    setVisible(BUTTON_CLOSE, false);
    setVisible(BUTTON_OK, false);

    Node& icon = component(ICON);
    // The icon starts at half size on the left and now stands at full size in the middle.
    icon.setScale(1);
    icon.setPosition(CLOSED_ICON_CENTRE - getDescriptorOrigin());

    auto& message = component<TextFieldOrvane>(MESSAGE);
    message.setDesignedWidth(CLOSED_MESSAGE_BOX.width);
    message.setDesignedHeight(CLOSED_MESSAGE_BOX.height);
    // The text field is placed by its upper left corner, unlike the icon, which is placed by its
    // centre. For this box that corner is 260 left of the middle and at 520 - 52 = 468.
    message.setPosition(CLOSED_MESSAGE_BOX.topLeft() - getDescriptorOrigin());
}

}
