/*
 * Builds one carousel button from an icon with a sheen over it, along with a dimmed mirror image
 * of the icon's lower half. The constructor makes the parts and addContent hangs icon and sheen
 * into the button. The mirror image stays outside for the owner to add elsewhere, and place keeps
 * the two aligned.
 */
#include "gamemodule/components/LobbyGameButton.hpp"

#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/spriter/Animation.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {
namespace {

constexpr double REFLECTION_ALPHA = 0.4;
constexpr double REFLECTION_DROP = 100;

/// The lower half of the icon, fading out towards its cut edge.
engine::ImagePtr reflectionOf(const engine::Image& icon)
{
    auto reflection = engine::make<engine::Image>(icon.texture());
    for (const std::size_t topCorner : {0, 1}) {
        reflection->setTexCoords(topCorner, {static_cast<double>(topCorner), 0.5});
        reflection->setVertexAlpha(topCorner, 0);
    }
    reflection->setAlpha(REFLECTION_ALPHA);
    reflection->alignPivot();
    return reflection;
}

}

LobbyGameButton::LobbyGameButton(std::string_view buttonId)
    : LobbyGameButton(buttonId, engine::make<engine::Image>(AssetsManager::getTexture(buttonId)))
{
}

// The base class is initialised before the members, so its size has to come from the parameter and
// not from _icon.
LobbyGameButton::LobbyGameButton(std::string_view buttonId, const engine::ImagePtr& icon)
    : ButtonOrvaneRH(icon->width(), icon->height(), "", &Services::componentFactory())
    , _icon(icon)
    , _reflection(reflectionOf(*icon))
    , _sheen(Animation::getAnimation(RHGameAssets::LOBBY_SHEEN))
{
    setName(std::string(buttonId));
}

void LobbyGameButton::addContent(std::string_view /*style*/)
{
    const engine::Point centre = _icon->bounds().center();
    setPivot(centre.x, centre.y);
    content().addChild(_icon);
    content().addChild(_sheen);
    _sheen->setPosition(centre);
    _sheen->setTouchable(false);
}

void LobbyGameButton::play()
{
    _sheen->playByIndex(0);
}

void LobbyGameButton::place(engine::Point position, double scale)
{
    setPosition(position);
    setScale(scale);
    // With an icon 400 high at scale 0.8, the button's lower edge is 160 below its centre and the
    // reflection's centre 260 below.
    _reflection->setPosition(position.x, position.y + _icon->height() * scale / 2 + REFLECTION_DROP);
    // Half the icon is spread over a quad of full height, so halving the scale restores its
    // proportions; the minus sign turns it upside down.
    _reflection->setScale(scale, -scale / 2);
}

}
