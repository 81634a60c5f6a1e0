#include "gamemodule/popups/RHRateAppPopup.hpp"

#include "gamemodule/data/RHColours.hpp"
#include "gamemodule/services/StorePage.hpp"
#include "games/trellion/popups/PopupLayers.hpp"

namespace reelhaven {
namespace {

using namespace PopupLayers;

constexpr std::string_view BUTTON_EXIT = "button_exit";
constexpr std::string_view BUTTON_LATER = "button_later";
constexpr std::string_view BUTTON_RATE_NOW = "button_rate_now";

constexpr Box CARD{MIDDLE, 400, 720, 580};

constexpr DescriptorLayer DESCRIPTOR[]{
    panel("BACKGROUND", "social_slice", SOCIAL_SLICE_GRID, CARD),
    upperOrnament("PATTERN_ON_LEFT", "corner_pattern", PATTERN_SIZE, CARD),
    lowerOrnament("PATTERN_ON_RIGHT", "corner_pattern", PATTERN_SIZE, CARD),
    picture("TITLE", "title_rate_app", MIDDLE, 124, 0.94),
    picture("STARS_OVER_LOGO", "stars_rate_app", MIDDLE, 232),
    picture("RH_LOGO", "ReelhavenLogo", MIDDLE, 386, 0.5),
    line("TEXT_CALL_TO_ACTION", {MIDDLE, 526, 600, 60}, 36, RHColours::WHITE, "Please tell us what you think"),
    cornerButton(BUTTON_EXIT, "white_cross", CARD.topRight(), 30),
    button(BUTTON_LATER, "button_blue", {MIDDLE - 140, 612, 260, BUTTON_HEIGHT}, "LATER"),
    button(BUTTON_RATE_NOW, "button_later", {MIDDLE + 140, 612, 260, BUTTON_HEIGHT}, "RATE NOW"),
};

}

Descriptor RHRateAppPopup::getDescriptor() const
{
    return DESCRIPTOR;
}

void RHRateAppPopup::setup()
{
    Popup::setup();
    closeOn(BUTTON_EXIT);
    closeOn(BUTTON_LATER);
    onTriggered(BUTTON_RATE_NOW, [this] {
        StorePage::openForRating();
        close();
    });
}

}
