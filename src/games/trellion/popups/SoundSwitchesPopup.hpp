/*
 * Gives settings popups their switch handling, with a virtual hook for each press and for the
 * repainting. A subclass's descriptor supplies the layers under the names below, since setup()
 * draws marks on them.
 */
#pragma once

#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

/// What the two settings popups share. Their music and effects switches are one setting.
class SoundSwitchesPopup : public Popup {
public:
    void setup() override;

protected:
    static constexpr std::string_view BUTTON_CHAT_BUBBLES = "button_chat_bubbles";
    static constexpr std::string_view BUTTON_MUSIC = "button_music";
    static constexpr std::string_view BUTTON_SOUND = "button_sound";
    static constexpr std::string_view BUTTON_CLOSE = "button_close";

    virtual void onChat() { updateButtons(); }
    virtual void onSound() { flipSound(); }
    virtual void onMusic() { flipSound(); }
    virtual void updateButtons();
    virtual void updateButton(std::string_view layerName, bool isOn);

private:
    void flipSound();
    void showMark(std::string_view layerName, bool isOn);

    // The mark now shown on each layer, kept so that showMark() can dispose it.
    std::map<std::string, engine::NodePtr> _marks;
};

}
