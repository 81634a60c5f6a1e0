/*
 * Builds the settings popup for a table and decides how the player gets from it to the lobby.
 * setup() adds a support and a lobby button to the switches inherited from SoundSwitchesPopup. The
 * lobby button runs onExitToLobby(), which reads the flag that init() raises and then either
 * leaves at once or puts a question first. The helpers for leaving are free functions without a
 * pointer to the popup, so they still work once it has closed.
 */
#include "games/trellion/popups/SettingsGamePopup.hpp"

#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/popups/ConfirmationPopup.hpp"
#include "games/trellion/popups/PopupLayers.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/table/TableService.hpp"

namespace reelhaven {

using namespace PopupLayers;

namespace {

constexpr std::string_view BUTTON_SUPPORT = "button_support";
constexpr std::string_view BUTTON_LOBBY = "button_lobby";

// The table service is told before the message goes out, so whoever handles the message runs after
// playerLeftTable() was called.
void leaveTable()
{
    Services::tableService().playerLeftTable();
    Services::dispatcher().dispatch(GoBackToLobbyMessage{});
}

void askBeforeLeaving()
{
    const auto confirmation = PopupManager::getInstance().addPopup<ConfirmationPopup>(PopupManager::CONFIRMATION);
    confirmation->setQuestionText(Language::getInstance().getPhrase(Language::CONFIRMATION_WANT_TO_EXIT));
    confirmation->setDetailsText(Language::getInstance().getPhrase(Language::CONFIRMATION_LEAVE_GAME_2));

    // The settings are gone by the time of the answer, so the question owns the listener.
    confirmation->on(ConfirmationPopup::CONFIRM, confirmation->lifetime(), leaveTable);
}

}

Descriptor SettingsGamePopup::getDescriptor() const
{
    constexpr Box CARD{MIDDLE, 384, 640, 570};
    // Both sound switches start with the same picture. setup() then gives them the state, colour
    // and mark that SoundManager calls for.
    constexpr std::string_view SWITCH = "lobby_settings_popup_button_close_orange";
    // The buttons of the bottom row sit 138 to either side of MIDDLE, so 276 apart. At a width of
    // 260 each, that leaves a gap of 16 between them.
    static constexpr DescriptorLayer DESCRIPTOR[]{
        boxed("background", TYPE_BACKGROUND, "gradient bg", CARD),
        boxed("frame", TYPE_FRAME, "coloured_border", CARD),
        leftAligned(line("text_soundeffects", {448, 366, 400, 60}, 34, INK, "SOUND EFFECTS")),
        leftAligned(line("text_chatbubbles", {448, 464, 400, 60}, 34, INK, "CHAT BUBBLES")),
        leftAligned(line("text_music", {448, 268, 400, 60}, 34, INK, "MUSIC")),
        line("text_settings", {MIDDLE, 170, 400, 76}, 46, HEADING, "SETTINGS"),
        button(BUTTON_SUPPORT, "game_settings_popup_button_blue_support", {MIDDLE - 138, 584, 260, BUTTON_HEIGHT},
               "SUPPORT", 30),
        button(BUTTON_LOBBY, "game_settings_popup_button_blue_exittolobby", {MIDDLE + 138, 584, 260, BUTTON_HEIGHT},
               "EXIT TO LOBBY", 30),
        iconButton(BUTTON_CHAT_BUBBLES, "button_green_tick", {732, 466, 96, BUTTON_HEIGHT}),
        iconButton(BUTTON_SOUND, SWITCH, {732, 368, 96, BUTTON_HEIGHT}),
        iconButton(BUTTON_MUSIC, SWITCH, {732, 270, 96, BUTTON_HEIGHT}),
        cornerButton(BUTTON_CLOSE, "button_red_close", CARD.topRight()),
    };
    return DESCRIPTOR;
}

void SettingsGamePopup::setup()
{
    SoundSwitchesPopup::setup();
    closeOn(BUTTON_CLOSE);
    onTriggered(BUTTON_SUPPORT, [] { PopupManager::getInstance().addPopup(PopupManager::SUPPORT); });
    onTriggered(BUTTON_LOBBY, [this] { onExitToLobby(); });
}

void SettingsGamePopup::init(double bonusBank)
{
    // Exactly 0 does not count as a bonus, while 0.01 does. Without a call to init() the flag
    // stays false and the player leaves unasked.
    if (bonusBank > 0) {
        _askForConfirmation = true;
    }
}

void SettingsGamePopup::updateButtons()
{
    SoundSwitchesPopup::updateButtons();
    setEnabled(BUTTON_LOBBY, true);
}

void SettingsGamePopup::onExitToLobby()
{
    if (_askForConfirmation) {
        askBeforeLeaving();
    } else {
        leaveTable();
    }
    // This runs in both cases and does not wait for the answer to the question.
    PopupManager::getInstance().closePopupByType(PopupManager::SETTINGS_GAME);
}

}
