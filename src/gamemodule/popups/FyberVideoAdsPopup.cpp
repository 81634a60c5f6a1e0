/*
 * Shows one of five messages on a single sliding panel. Each public call describes its whole state
 * and hands it to show, which rewrites all the changeable layers, so the calls can come in any
 * order and nothing is left over from the one before.
 */
#include "gamemodule/popups/FyberVideoAdsPopup.hpp"

#include "games/trellion/popups/PopupLayers.hpp"
#include "infrastructure/goodies/MathsUtils.hpp"

namespace reelhaven {

namespace {

using namespace PopupLayers;

constexpr std::string_view BG = "BG";
constexpr std::string_view VIDEO_ICON = "VIDEO_ICON";
constexpr std::string_view MESSAGE_SHORT_TEXT = "MESSAGE_SHORT_TEXT";
constexpr std::string_view MESSAGE_TITLE_TEXT = "MESSAGE_TITLE_TEXT";
constexpr std::string_view MESSAGE_LONG_TEXT = "MESSAGE_LONG_TEXT";
constexpr std::string_view CHIPS_PIC = "CHIPS_PIC";

constexpr Box PANEL{MIDDLE, 384, 450, 150};
constexpr double ROOM_FOR_CHIPS = 30;

// All but the panel start hidden, so the popup is an empty panel until one of the messages is
// called for.
constexpr DescriptorLayer DESCRIPTOR[]{
    panel(BG, "popup_back", {22, 75, 1, 1}, PANEL),
    hidden(picture(VIDEO_ICON, "video_icon", MIDDLE, 352)),
    hidden(line(MESSAGE_SHORT_TEXT, {MIDDLE, 420, 300, 46}, 30, engine::WHITE)),
    hidden(line(MESSAGE_TITLE_TEXT, {MIDDLE, 356, 400, 46}, 30, GOLD)),
    hidden(line(MESSAGE_LONG_TEXT, {MIDDLE, 406, 410, 46}, 30, engine::WHITE)),
    hidden(with(picture(CHIPS_PIC, "chips_everywhere_small", MIDDLE, 268), &DescriptorLayer::rotation,
                MathsUtils::degreesToRadians(-4))),
};

}

Descriptor FyberVideoAdsPopup::getDescriptor() const
{
    return DESCRIPTOR;
}

void FyberVideoAdsPopup::videoLoadingStarted()
{
    show({.shortText = "Loading video...", .iconScale = 1});
}

void FyberVideoAdsPopup::chipsAwarded()
{
    show({.title = "Congratulations", .longText = "You just earned 1000 chips.", .showsChips = true});
}

void FyberVideoAdsPopup::videoAborted()
{
    show({.title = "Video aborted", .longText = "To get chips watch full video."});
}

void FyberVideoAdsPopup::videoError()
{
    show({.title = "Video error", .longText = "Try again later."});
}

void FyberVideoAdsPopup::reachedDailyLimit()
{
    show({.longText = "Your daily limit reached.", .iconScale = 0.75});
}

void FyberVideoAdsPopup::show(const State& state)
{
    // An empty text hides its layer as well as clearing it. The short and the long line overlap on
    // the panel, so they are not meant to be seen together.
    const auto write = [this](std::string_view layer, std::string_view text) {
        setText(layer, text);
        setVisible(layer, !text.empty());
    };
    write(MESSAGE_SHORT_TEXT, state.shortText);
    write(MESSAGE_TITLE_TEXT, state.title);
    write(MESSAGE_LONG_TEXT, state.longText);

    setVisible(VIDEO_ICON, state.iconScale > 0);
    component(VIDEO_ICON).setScale(state.iconScale);
    setVisible(CHIPS_PIC, state.showsChips);

    // The chips picture sits above the texts, so the panel grows upwards for it. Without chips it
    // runs from -75 to 75; with them the height is 180 and the top -105, which leaves the lower
    // edge at 75.
    const double growth = state.showsChips ? ROOM_FOR_CHIPS : 0;
    component(BG).setHeight(PANEL.height + growth);
    component(BG).setY(-PANEL.height / 2 - growth);
}

}
