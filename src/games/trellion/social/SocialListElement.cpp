/*
 * Gives every row of the social lists its background, avatar, title, buttons and wait ring.
 * Nothing is built until the row first reaches the stage; until then it only stores its title,
 * player and index. Each later arrival on the stage reuses the parts, asks for the avatar if none
 * is shown yet and calls onAttached. The avatar's mask also serves as the sign that a picture is
 * in place, so code that replaces the picture must reset it.
 */
#include "games/trellion/social/SocialListElement.hpp"

#include "engine/core/Loop.hpp"
#include "games/trellion/avatar/AvatarHandler.hpp"
#include "games/trellion/components/ButtonOrvane.hpp"
#include "games/trellion/spriter/Animation.hpp"

namespace reelhaven {

namespace {

constexpr engine::Color EVEN_COLOR = 0x3A3A55;
constexpr engine::Color ODD_COLOR = 0x282842;
constexpr engine::Point AVATAR_POSITION{5, 5};
constexpr double AVATAR_SIZE = 70;
constexpr engine::Seconds SHORTEST_WAIT{1};

}

SocialListElement::SocialListElement(std::size_t index, std::string title, std::string playerId)
    : _index(index)
    , _title(std::move(title))
    , _playerId(std::move(playerId))
{
    // Building waits for this event because buildParts and formatName are virtual and would not
    // reach the derived class from a constructor.
    addEventListener(engine::ADDED_TO_STAGE, this, &SocialListElement::onAddedToStage);
}

void SocialListElement::onAddedToStage()
{
    // Scrolling attaches a row many times, but its parts are made once.
    if (!built()) {
        buildBase();
        buildParts();
    }
    if (!_playerId.empty()) {
        loadAvatarByPlayerId(_playerId);
    }
    // Comes after the parts exist, so an override may use them even on the first arrival.
    onAttached();
}

void SocialListElement::buildBase()
{
    _background = add<ButtonOrvane>(WIDTH, HEIGHT, "", nullptr);
    _background->setName("background");
    _background->setScaleWhenDown(1);
    _fill = _background->content().add<engine::Quad>(WIDTH, HEIGHT, backgroundColor());

    _avatarLayer = add<Sprite>();
    addSocialPicture(*this, "social_row_sheen")->setSize(WIDTH, HEIGHT);
    addSocialPicture(*this, "social_photo_rim", AVATAR_POSITION);

    _titleField = addSocialText(*this, {TEXT_X, HEIGHT / 2, 310, 70}, 28, formatName(_title));
    _titleField->setName("label");
    // Half the field's height of 70, which centres the text on the middle of the row.
    _titleField->setPivotY(35);
}

void SocialListElement::setTitle(std::string title)
{
    if (title != _title) {
        _title = std::move(title);
        // A row not yet built only stores the title, and buildBase formats it later.
        if (built()) {
            _titleField->setText(formatName(_title));
        }
    }
}

void SocialListElement::setPlayerId(std::string playerId)
{
    if (playerId == _playerId) {
        return;
    }
    _playerId = std::move(playerId);
    // A picture still on its way belongs to the former player and must not land in this row.
    _avatarRequest.cancelAll();
    if (_avatarMask) {
        // The picture was the former player's, and the new one's takes its place.
        _avatarLayer->disposeChildren();
        // Lets loadAvatarByPlayerId ask again, and keeps updateColor from a part that has been
        // disposed.
        _avatarMask = nullptr;
    }
    // Off the stage nothing is loaded, as onAddedToStage does it when the row appears.
    if (onStage() && !_playerId.empty()) {
        loadAvatarByPlayerId(_playerId);
    }
}

void SocialListElement::loadAvatarByPlayerId(const std::string& playerId)
{
    if (!_avatarMask) {
        // A row that left and came back before its picture arrived would otherwise have two
        // requests open and add two avatars.
        _avatarRequest.cancelAll();
        AvatarHandler::getInstance().add(playerId).then(
            _avatarRequest, [this](const engine::TexturePtr& texture) { showAvatar(texture); });
    }
}

void SocialListElement::showAvatar(const engine::TexturePtr& texture)
{
    const auto avatar = _avatarLayer->add<engine::Image>(texture);
    avatar->setName("avatar");
    avatar->setTouchable(false);
    avatar->setPosition(AVATAR_POSITION);
    avatar->setSize(AVATAR_SIZE, AVATAR_SIZE);

    // It is a little larger than the picture, whose edge would show through at a fractional scale.
    _avatarMask = addSocialPicture(*_avatarLayer, "social_photo_mask", AVATAR_POSITION - engine::Point{2, 2});
    // The new mask must take the row's colour to blend into the background around the picture.
    updateColor();
}

void SocialListElement::updateIndex(std::size_t index)
{
    // Rows that move up or down the list are recoloured, so that the stripes keep alternating.
    _index = index;
    updateColor();
}

engine::Color SocialListElement::backgroundColor() const
{
    return _index % 2 == 0 ? EVEN_COLOR : ODD_COLOR;
}

void SocialListElement::updateColor()
{
    for (engine::Quad* part : {_fill.get(), static_cast<engine::Quad*>(_avatarMask.get())}) {
        // The fill is missing before the row is built, and the mask until an avatar is shown.
        if (part) {
            part->setColor(backgroundColor());
        }
    }
}

RowButtonPtr SocialListElement::addButton(std::string name, engine::Point slot, std::string_view picture,
                                          std::string_view disabledPicture)
{
    RowButtonPtr button = add<RowButton>(picture, disabledPicture);
    button->setName(std::move(name));
    button->setPosition(slot);
    return button;
}

void SocialListElement::addCircle(const Node& button)
{
    // At most one ring turns in a row, and a second wait restarts the clock below.
    removeCircle();
    const auto ring = add<Animation>("social_wait_ring");
    ring->setName("waitRing");
    ring->setTouchable(false);
    ring->setPosition(button.bounds().center());
    ring->setLooping(true);
    ring->playByIndex(0);
    _circle = ring;
    _circleStart = engine::now();
}

void SocialListElement::removeCircle()
{
    // Does nothing when no ring is there, so it can be called at any time.
    if (const engine::NodePtr ring = std::exchange(_circle, nullptr)) {
        ring->dispose();
    }
}

void SocialListElement::executeCallback(std::function<void()> step)
{
    // An answer after 0.4 seconds runs its step 0.6 seconds later, and one after 3 seconds runs it
    // at once. A delayed step is tied to the row's lifetime.
    const engine::Seconds elapsed = engine::now() - _circleStart;
    if (elapsed > SHORTEST_WAIT) {
        step();
    } else {
        engine::after(lifetime(), SHORTEST_WAIT - elapsed, std::move(step));
    }
}

}
