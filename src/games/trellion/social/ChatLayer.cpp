/*
 * Builds the chat panel from a text box, a scrolling list and a grid of ready phrases. Typed text
 * and tapped phrases both leave as SEND_MESSAGE events and are not put in the list here. Lines
 * enter the list through NEW_MESSAGE alone, which also makes the tab glow.
 */
#include "games/trellion/social/ChatLayer.hpp"

#include "games/trellion/components/IComponentFactory.hpp"
#include "games/trellion/components/TextBox.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/social/ChatList.hpp"
#include "games/trellion/social/SocialCenter.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

namespace {

constexpr std::string_view PHRASES[]{"Hi",       "Good luck",    "Thanks",  "Way to go", "Great spin",
                                     "So sorry", "Deal with it", "Winning", "LoL"};
constexpr int PHRASE_COLUMNS = 3;
constexpr engine::Point FIRST_PHRASE{30, 520};
// With buttons of 160 by 70, this leaves gaps of 30 across and 5 down.
constexpr engine::Point PHRASE_PITCH{190, 75};
constexpr engine::Point PHRASE_SIZE{160, 70};
constexpr engine::Rectangle PHRASE_GRID{35, 0, 8, 76};

constexpr double TEXT_BOX_HEIGHT = 70;
constexpr double TYPED_TEXT_Y = 16;
constexpr double TEXT_BOX_WIDTH_BESIDE_BUTTON = 475;
constexpr engine::Rectangle TEXT_BOX_GRID{5, 5, 3, 3};
constexpr engine::Point SEND_BUTTON_POSITION{506, 70};
// The list is 360 high, so it ends at 510, just above the phrases that begin at 520.
constexpr double LIST_Y = 150;

}

ChatButton::ChatButton(std::string_view message)
    : ButtonOrvane(PHRASE_SIZE.x, PHRASE_SIZE.y, "", nullptr)
    , _message(message)
{
    setName(_message);
    content().addChild(
        Services::componentFactory().getScale9Image("slice9_button_blue", PHRASE_SIZE.x, PHRASE_SIZE.y, PHRASE_GRID));
    addSocialText(*this, {0, -2, PHRASE_SIZE.x, PHRASE_SIZE.y}, 25, message)->center();
}

ChatLayer::ChatLayer(bool withSendButton)
    : SocialLayer({.name = SocialCenter::CHAT,
                   .title = "Chat",
                   .background = SocialBackground::CHAT,
                   .tab = SocialTab::CHAT,
                   .tabY = 510,
                   .openEvent = SocialCenter::OPEN_CHAT})
{
    addTextBox(withSendButton);
    ChatList& list = *content().add<ChatList>();
    list.setPosition(BODY_POSITION.x, LIST_Y);
    addPhrases();

    // The list is captured by reference, which relies on the content keeping it for as long as
    // this layer listens.
    on(ChatEvent::NEW_MESSAGE, lifetime(), [this, &list](const ChatEntry& entry) {
        list.addMessage(entry);
        tab().playGlow();
    });
}

void ChatLayer::addTextBox(bool withSendButton)
{
    const double width = withSendButton ? TEXT_BOX_WIDTH_BESIDE_BUTTON : SocialListElement::WIDTH;
    const auto picture =
        Services::componentFactory().getScale9Image("text_input_box", width, TEXT_BOX_HEIGHT, TEXT_BOX_GRID);
    _textBox = content().add<TextBox>(width, TEXT_BOX_HEIGHT, picture, "Arial");
    _textBox->setName("textBox");
    _textBox->setPosition(BODY_POSITION);
    _textBox->setFontSize(30);
    _textBox->setFontYPos(TYPED_TEXT_Y);
    // Enter and the send button share one handler, so both send and clear alike.
    _textBox->setOnEnterFunction(lifetime(), [this] { sendTypedText(); });

    if (withSendButton) {
        const auto button = content().add<engine::Button>(AssetsManager::getTexture("return"));
        button->setName("send");
        button->setPosition(SEND_BUTTON_POSITION);
        button->addEventListener(engine::TRIGGERED, this, &ChatLayer::sendTypedText);
    }
}

void ChatLayer::addPhrases()
{
    // Fills the grid row by row: "Great spin" has index 4, so it takes row 1, column 1 and stands
    // at 30 + 190 = 220 across and 520 + 75 = 595 down.
    for (int index = 0; const std::string_view phrase : PHRASES) {
        const int row = index / PHRASE_COLUMNS;
        const int column = index++ % PHRASE_COLUMNS;
        ChatButton& button = *content().add<ChatButton>(phrase);
        button.setPosition(FIRST_PHRASE + engine::Point{column * PHRASE_PITCH.x, row * PHRASE_PITCH.y});
        button.on(engine::TRIGGERED, lifetime(),
                  [this, &button] { dispatchEvent(ChatEvent::SEND_MESSAGE, button.message()); });
    }
}

// The text must go out before the box is emptied. Clearing does not wait for the message to come
// back as a line.
void ChatLayer::sendTypedText()
{
    dispatchEvent(ChatEvent::SEND_MESSAGE, _textBox->text());
    _textBox->setText("");
}

}
