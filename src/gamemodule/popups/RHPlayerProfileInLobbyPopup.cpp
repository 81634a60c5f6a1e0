#include "gamemodule/popups/RHPlayerProfileInLobbyPopup.hpp"

#include "gamemodule/components/DisplayNameTextBox.hpp"
#include "gamemodule/components/RHPopupManager.hpp"
#include "gamemodule/data/RHColours.hpp"
#include "games/trellion/components/ButtonOrvane.hpp"
#include "infrastructure/goodies/StringUtils.hpp"
#include "infrastructure/login/LoginService.hpp"
#include "infrastructure/login/LoginTypeEnum.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

using namespace PopupLayers;

namespace {

constexpr std::string_view TYPE_NAME_TEXTBOX = "type_name_textbox";

constexpr std::string_view NAME_FIELD = "name_field";
constexpr std::string_view NAME_WARNING = "name_warning";
constexpr std::string_view BUTTON_PENCIL = "button_pencil";
constexpr std::string_view TEXT_PLAYER_ID = "text_player_id";
constexpr std::string_view BUTTON_FACEBOOK = "button_facebook";
constexpr std::string_view BUTTON_EMAIL = "button_email";

constexpr Box CARD{MIDDLE, 384, 720, 590};
constexpr double NAME_Y = 354;
constexpr int NAME_SIZE = 30;
constexpr double INPUT_TOP = 7;
constexpr engine::Color WARNING_RED = 0xFF6B6B;
constexpr engine::Color FAINT = 0xB9A5EE;

/// What the card grows by, half at the top and half at the foot, to hold the log-in buttons.
constexpr double LOGIN_ROW_HEIGHT = 70;
constexpr double LOGIN_ROW_Y = 686;

}

Descriptor RHPlayerProfileInLobbyPopup::getDescriptor() const
{
    static constexpr DescriptorLayer HEAD[]{
        iconButton(PICTURE_RING, "photo_ring", {MIDDLE, 216, 200, 200}),
        picture("icon_photo", "icon_photo", MIDDLE + 76, 282),
        panel("name_plate", "popup_plate", PLATE_GRID, {MIDDLE, NAME_Y + 1, 270, 66}),
        boxed(NAME_FIELD, TYPE_NAME_TEXTBOX, {}, {MIDDLE, NAME_Y, 230, 50}),
        line(NAME_WARNING, {MIDDLE, 402, 560, 34}, 22, WARNING_RED, "Name: 3 - 10 alphanumeric characters"),
        iconButton(BUTTON_PENCIL, "icon_name", {MIDDLE + 168, NAME_Y + 1, 56, 56}, 10),
    };
    static constexpr DescriptorLayer FOOT[]{
        with(line(TEXT_PLAYER_ID, {MIDDLE, 622, 560, 30}, 20, FAINT), &DescriptorLayer::hAlign, HAlign::Right),
        hidden(loginButton(BUTTON_FACEBOOK, "button_connect", MIDDLE - 146, LOGIN_ROW_Y, "CONNECT")),
        hidden(loginButton(BUTTON_EMAIL, "button_email", MIDDLE + 146, LOGIN_ROW_Y, "EMAIL")),
    };
    static const std::vector<DescriptorLayer> DESCRIPTOR = cardWith(CARD, HEAD, FOOT);
    return DESCRIPTOR;
}

engine::NodePtr RHPlayerProfileInLobbyPopup::construct(const DescriptorLayer& layer)
{
    if (layer.type == TYPE_NAME_TEXTBOX) {
        return engine::make<DisplayNameTextBox>(layer.width, layer.height, nullptr, "Arial");
    }
    return ProfileCardPopup::construct(layer);
}

void RHPlayerProfileInLobbyPopup::setup()
{
    ProfileCardPopup::setup();
    setUpNameField();
    if (const PlayerPtr& player = Services::playerService().player()) {
        showBalance(player->balance());
    }
    closeOn(BUTTON_CLOSE);
    component<ButtonOrvane>(PICTURE_RING).setScaleWhenDown(1);
    onTriggered(PICTURE_RING, [this] { replaceWith(RHPopupManager::CHANGE_PLAYER_AVATAR); });
}

void RHPlayerProfileInLobbyPopup::setUpNameField()
{
    DisplayNameTextBox& field = nameField();
    field.setFontDefaultColour(RHColours::WHITE);
    field.setFontActiveColour(RHColours::WHITE);
    field.setFontSize(NAME_SIZE);
    field.setFontYPos(INPUT_TOP);
    field.setDefaultText(Services::playerService().playerName().value_or(""));

    // The social network's name is not the game's to change.
    if (Services::playerService().isLoggedAs(LoginTypeEnum::WITH_FACEBOOK)) {
        field.setEnabled(false);
    } else {
        onTriggered(BUTTON_PENCIL, [&field] { field.goToEditMode(); });
    }
    setVisible(NAME_WARNING, false);
    field.addEventListener(TextBox::FOCUS_OUT, this, &RHPlayerProfileInLobbyPopup::onNameCommitted);
}

void RHPlayerProfileInLobbyPopup::init()
{
    const PlayerService& players = Services::playerService();
    init(players.playerId().value_or(""), players.isLoggedAs(LoginTypeEnum::AS_GUEST));
}

void RHPlayerProfileInLobbyPopup::init(const std::string& playerId, bool showLoginOptions)
{
    if (showLoginOptions && !std::exchange(_hasLoginOptions, true)) {
        addLoginOptions();
    }
    setText(TEXT_PLAYER_ID, "PLAYER ID: " + playerId);
    requestProfile(playerId, "balance,level,number_of_friends");
}

void RHPlayerProfileInLobbyPopup::addLoginOptions()
{
    for (const engine::NodePtr& child : children()) {
        child->setY(child->y() + (child->name() == CORNER_RIGHT ? LOGIN_ROW_HEIGHT : -LOGIN_ROW_HEIGHT) / 2);
    }
    component(BACKGROUND).setHeight(CARD.height + LOGIN_ROW_HEIGHT);

    setVisible(BUTTON_FACEBOOK, true);
    setVisible(BUTTON_EMAIL, true);
    onTriggered(BUTTON_FACEBOOK, [this] {
        Services::loginService().loginWithFacebook().login(true);
        close();
    });
    onTriggered(BUTTON_EMAIL, [this] { replaceWith(PopupManager::ENTER_ORVANE_PLAYER_EMAIL); });
}

void RHPlayerProfileInLobbyPopup::replaceWith(std::string_view type)
{
    PopupManager::getInstance().addPopup(type);
    close();
}

DisplayNameTextBox& RHPlayerProfileInLobbyPopup::nameField() const
{
    return component<DisplayNameTextBox>(NAME_FIELD);
}

void RHPlayerProfileInLobbyPopup::onPlayerDetailsLoaded(const PlayerDetails& details)
{
    ProfileCardPopup::onPlayerDetailsLoaded(details);
    _lastKnownName = Services::playerService().playerName().value_or("");
    showName(StringUtils::shorterGizmoName(_lastKnownName));
}

void RHPlayerProfileInLobbyPopup::showName(const std::string& name)
{
    _presetText = name;
    nameField().setText(name);
}

void RHPlayerProfileInLobbyPopup::onNameCommitted()
{
    // The enter key commits and keeps the focus, so the same text comes once more when the focus leaves.
    const std::string name = nameField().text();
    const bool byEnterKey = nameField().isEditing();
    const std::string entered = std::exchange(_enteredText, byEnterKey ? name : "");
    if (!byEnterKey && !name.empty() && name == entered) {
        return;
    }

    setVisible(NAME_WARNING, false);
    if (name.empty() || name == _presetText) {
        return;
    }
    const std::size_t length = engine::utf16Length(name);
    if (length < NAME_MIN_LENGTH || length > NAME_MAX_LENGTH) {
        setVisible(NAME_WARNING, true);
    } else if (name != _lastKnownName) {
        postName(name);
    }
}

void RHPlayerProfileInLobbyPopup::postName(const std::string& name)
{
    _lastKnownName = name;
    _presetText.clear();
    // Only a refusal of the newest send counts, even where the same text was sent before and refused meanwhile.
    _newestSend.cancelAll();

    // The badge shows the name as typed at once, and the player's shortened name once the server has answered. The
    // answer travels with the news, since it may come after this popup has closed.
    const engine::Promise<> stored = Services::playerService().updateName(name);
    PopupManager::getInstance().dispatchEvent(RHPopupManager::NAME_CHANGED, NameChange{name, stored});
    stored.then(lifetime(), [this, name] { showName(name); });
    stored.fail(_newestSend, [this] { _lastKnownName = Services::playerService().playerName().value_or(""); });
}

}
