/*
 * Wires three switches and repaints two of them from SoundManager, which alone holds the on or off
 * state. A press goes through a virtual hook to flipSound(), and updateButtons() then reads the
 * new state back for both.
 */
#include "games/trellion/popups/SoundSwitchesPopup.hpp"

#include "games/trellion/components/ButtonOrvane.hpp"
#include "games/trellion/sound/SoundManager.hpp"

namespace reelhaven {

void SoundSwitchesPopup::setup()
{
    Popup::setup();
    onTriggered(BUTTON_CHAT_BUBBLES, [this] { onChat(); });
    onTriggered(BUTTON_SOUND, [this] { onSound(); });
    onTriggered(BUTTON_MUSIC, [this] { onMusic(); });
    // The chat mark is drawn once here, because updateButtons() covers only sound and music.
    showMark(BUTTON_CHAT_BUBBLES, true);
    updateButtons();
}

void SoundSwitchesPopup::flipSound()
{
    SoundManager& sounds = SoundManager::getInstance();
    sounds.setSoundsEnabled(!sounds.soundsEnabled());
    updateButtons();
}

void SoundSwitchesPopup::updateButtons()
{
    const bool isOn = SoundManager::getInstance().soundsEnabled();
    updateButton(BUTTON_SOUND, isOn);
    updateButton(BUTTON_MUSIC, isOn);
}

void SoundSwitchesPopup::updateButton(std::string_view layerName, bool isOn)
{
    setButtonState(layerName, isOn ? ButtonOrvane::TICK : ButtonOrvane::CLOSE);
    setButtonColor(layerName, isOn ? "green" : "orange");
    showMark(layerName, isOn);
}

void SoundSwitchesPopup::showMark(std::string_view layerName, bool isOn)
{
    // The themed button draws no state element, and a colour alone is lost on a colour-blind player.
    engine::NodePtr& mark = _marks[std::string(layerName)];
    // The entry is empty on the first call. Later the old picture has to go first, or on and off
    // marks would pile up on the button.
    if (mark) {
        mark->dispose();
    }
    mark = component<ButtonOrvane>(layerName).addImage(isOn ? "switch_on" : "switch_off", 0, 0);
}

}
