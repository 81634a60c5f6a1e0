#include "gamemodule/popups/error/RHErrorPopup.hpp"

#include "gamemodule/data/RHColours.hpp"
#include "gamemodule/messages/ConnectionButtonMessages.hpp"
#include "gamemodule/popups/GameLayers.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/messages/StartUpMessages.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {
namespace {

using namespace PopupLayers;

constexpr std::string_view TITLE = "title";
constexpr std::string_view MESSAGE = "message";
constexpr std::string_view BUTTON = "button_confirm";

constexpr DescriptorLayer DESCRIPTOR[]{
    boxed("background", TYPE_IMAGE, "frame_box", FRAME_BOX),
    line(TITLE, FRAME_TITLE, 46, GOLD),
    paragraph(MESSAGE, FRAME_MESSAGE, 32, RHColours::WHITE),
    hidden(button(BUTTON, "button_confirm", FRAME_BUTTON)),
};

std::string phrase(std::string_view key, const engine::Json::Array& arguments = {})
{
    return Language::getInstance().getPhrase(key, arguments);
}

template <typename Message>
void send()
{
    Services::dispatcher().dispatch(Message{});
}

}

Descriptor RHErrorPopup::getDescriptor() const
{
    return DESCRIPTOR;
}

void RHErrorPopup::setup()
{
    SlidingPopup::setup();
    onTriggered(BUTTON, [this] { onButton(); });
}

void RHErrorPopup::setToSessionExpiredWeb()
{
    show(phrase(Language::ERROR_SESSION_EXPIRED_TITLE), phrase(Language::ERROR_SESSION_EXPIRED_WEB_MESSAGE));
}

void RHErrorPopup::setToSessionExpiredDevice()
{
    show(phrase(Language::ERROR_SESSION_EXPIRED_TITLE), phrase(Language::ERROR_SESSION_EXPIRED_APP_MESSAGE), "OK",
         send<StartBootstrapProcess>);
}

void RHErrorPopup::setToOrvaneConnectionError()
{
    show(phrase(Language::ERROR_UNABLE_CONNECT_TITLE), phrase(Language::ERROR_UNABLE_CONNECT_MESSAGE),
         phrase(Language::ERROR_UNABLE_CONNECT_BUTTON), send<RetryButtonPressed>);
}

void RHErrorPopup::setToConnectionReestablished()
{
    show(phrase(Language::ERROR_RECONNECTED_TITLE), phrase(Language::ERROR_RECONNECTED_MESSAGE),
         phrase(Language::ERROR_RECONNECTED_BUTTON), send<ResumeButtonPressed>);
}

void RHErrorPopup::setToConnectionReestablishing(int attempt, int maxAttempts)
{
    show(phrase(Language::ERROR_RECONNECTING_TITLE),
         phrase(Language::ERROR_RECONNECTING_MESSAGE, {attempt, maxAttempts}));
}

void RHErrorPopup::setToNetworkUnavailable()
{
    show(phrase(Language::ERROR_NETWORK_TITLE), phrase(Language::ERROR_NETWORK_MESSAGE));
}

void RHErrorPopup::setToConnectionLost()
{
    show(phrase(Language::ERROR_CONNECTION_LOST_TITLE), phrase(Language::ERROR_CONNECTION_LOST_MESSAGE));
}

void RHErrorPopup::setToRetryingBootstrap()
{
    show(phrase(Language::ERROR_TRYING_CONNECT_TITLE), phrase(Language::ERROR_TRYING_CONNECT_MESSAGE));
}

void RHErrorPopup::setToGenericError(std::string_view title, std::string_view message, std::string_view buttonText)
{
    show(title, message, buttonText);
}

void RHErrorPopup::setToBonusGameInProgress()
{
    show(phrase(Language::BONUS_GAME_PROGRESS_TITLE), phrase(Language::BONUS_GAME_PROGRESS_DETAILS), "OK",
         send<GoBackToLobbyMessage>);
}

void RHErrorPopup::setTableFull()
{
    show(phrase(Language::TABLE_FULL_TITLE), phrase(Language::TABLE_FULL_MESSAGE), "OK", send<GoBackToLobbyMessage>);
}

void RHErrorPopup::show(std::string_view title, std::string_view message, std::optional<std::string_view> buttonText,
                        FollowUp followUp)
{
    setText(TITLE, title);
    setText(MESSAGE, message);
    setText(BUTTON, buttonText.value_or(""));
    setVisible(BUTTON, buttonText.has_value());
    _followUp = followUp;
}

void RHErrorPopup::onButton()
{
    // Closing comes first, so that a handler which shows another error gets a popup of its own.
    close();
    if (_followUp) {
        _followUp();
    }
}

}
