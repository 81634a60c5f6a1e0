/*
 * Shows a title, a message and up to two buttons, which init fills in and arranges. A callback
 * given to init runs on confirmation, before the popup closes; cancelling closes without running
 * it.
 */
#include "games/trellion/popups/ErrorPopup.hpp"

#include "games/trellion/popups/PopupLayers.hpp"

namespace reelhaven {
namespace {

using namespace PopupLayers;

constexpr std::string_view TITLE = "title";
constexpr std::string_view MESSAGE = "message";
constexpr std::string_view BUTTON_CONFIRM = "button_confirm";
constexpr std::string_view BUTTON_CANCEL = "button_cancel";

constexpr Box ALONE{MIDDLE, 490, 200, BUTTON_HEIGHT};
constexpr double PAIR_OFFSET = 110;

constexpr DescriptorLayer DESCRIPTOR[]{
    panel("background", "ErrorPopupBG9SliceScale", {26, 79, 2, 2}, {MIDDLE, 384, 620, 360}),
    line(TITLE, {MIDDLE, 256, 540, 50}, 30, engine::BLACK),
    paragraph(MESSAGE, {MIDDLE, 362, 520, 150}, 30, engine::BLACK),
    button(BUTTON_CONFIRM, "ErrorPopup_ok_UP", ALONE, {}, 25),
    button(BUTTON_CANCEL, "ErrorPopup_ok_UP", {MIDDLE + PAIR_OFFSET, ALONE.centreY, ALONE.width, ALONE.height}, {}, 25),
};

}

Descriptor ErrorPopup::getDescriptor() const
{
    return DESCRIPTOR;
}

void ErrorPopup::setup()
{
    Popup::setup();
    onTriggered(BUTTON_CONFIRM, [this] { onButtonConfirm(); });
    closeOn(BUTTON_CANCEL);
}

void ErrorPopup::init(std::string_view title, std::string_view message, std::string_view confirmText,
                      std::function<void()> callback, bool showButtons)
{
    setText(TITLE, title);
    setText(MESSAGE, message);
    setText(BUTTON_CONFIRM, confirmText);
    // Has to be stored before the lines below, which read it to place the confirm button and to
    // decide whether cancel is shown.
    _callback = std::move(callback);
    // The x is the button's left edge, measured from the middle. Alone it is -200 / 2 = -100,
    // which centres the button. With a callback it is -210, so the centres lie at -110 and 110
    // with a gap of 20 between the buttons.
    component(BUTTON_CONFIRM).setX(-ALONE.width / 2 - (_callback ? PAIR_OFFSET : 0));
    setVisible(BUTTON_CONFIRM, showButtons);
    setVisible(BUTTON_CANCEL, showButtons && _callback);
}

void ErrorPopup::onButtonConfirm()
{
    // A copy, as the callback may call `init`.
    if (const auto callback = _callback) {
        callback();
    }
    close();
}

void ErrorPopup::onDispose()
{
    Popup::onDispose();
    // Releases whatever the callback has captured.
    _callback = nullptr;
}

}
