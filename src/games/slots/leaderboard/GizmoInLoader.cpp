/*
 * Stacks a search animation and a player picture in a round window, with a ring and a name bar in
 * front. The picture and the name start out transparent and are revealed by the avatar's arrival
 * on the own tile, or by `stopLookingForPlayerAnimation` on the others. Every texture gets a new
 * picture on top of the earlier ones, and `_picture` points to the newest.
 */
#include "games/slots/leaderboard/GizmoInLoader.hpp"

#include "engine/tween/Timeline.hpp"
#include "games/slots/Pieces.hpp"
#include "games/trellion/avatar/AvatarHandler.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/spriter/Animation.hpp"
#include "infrastructure/goodies/StringUtils.hpp"

namespace reelhaven {

using namespace engine;

namespace {

constexpr Font NAME_FONT{
    .resourcePrefix = "AvenirNextCondensed-", .atlasName = "common", .tracking = -4, .defaultHeight = 61};
constexpr double WINDOW_RADIUS = 55;
constexpr double PICTURE_SIZE = 100;
constexpr double NAME_BAR_DROP = 35;
constexpr Seconds REVEAL_TIME = 0.25s;

}

GizmoInLoader::GizmoInLoader(bool isMe)
    : _isMe(isMe)
{
    // The mask cuts only what lies in `_background`; the ring and the name bar are children of the
    // tile itself and stay whole.
    _background->setMask(Circle{.radius = WINDOW_RADIUS});
    addCentredPicture(*_background, "loader_gizmo_back_empty");
    if (!isMe) {
        _search = _background->add<Animation>("gizmo_findplayer");
        _search->setLooping(true);
        _search->playByIndex(0);
        _search->setAlpha(0);
    }
    addPlayerPicture(AssetsManager::getTexture("loader_gizmo_back"));

    addCentredPicture(*this, isMe ? "loader_gizmo_ring_gold" : "loader_gizmo_ring");
    const ImagePtr bar = addCentredPicture(*this, isMe ? "loader_gizmo_namebar_you" : "loader_gizmo_namebar");
    bar->setY(NAME_BAR_DROP);
    _nameText = addCentredText(*this, NAME_FONT, 18, bar->position(), {bar->width(), bar->height()});
    _nameText->setAlpha(0);
}

void GizmoInLoader::setPlayerData(const std::string& playerId, std::string_view name)
{
    _nameText->setText(StringUtils::shorterGizmoName(name));
    AvatarHandler::getInstance().add(playerId).then(lifetime(), [this](const TexturePtr& texture) {
        addPlayerPicture(texture);
        if (_isMe) {
            _picture->setAlpha(1);
            _nameText->setAlpha(1);
        }
    });
}

void GizmoInLoader::startLoogingForPlayerAnimation(double speed)
{
    if (_search) {
        _search->setPlaySpeed(speed);
        _search->setAlpha(1);
    }
}

// Reveals the newest picture, which is still the placeholder if the avatar has not arrived by
// then.
void GizmoInLoader::stopLookingForPlayerAnimation()
{
    _picture->setAlpha(1);
    // The picture starts one full height above its place, so it seems to drop into the window.
    Tween(*_picture, REVEAL_TIME).fromTo(Y, -PICTURE_SIZE, 0).start(lifetime());
    Timeline(lifetime())
        .append(Tween(*_nameText, REVEAL_TIME).to(SCALE, 1.2).to(ALPHA, 1))
        .append(Tween(*_nameText, REVEAL_TIME).to(SCALE, 1));

    // The search runs on, at speed 0.5, until the picture has finished its drop in front of it.
    if (_search) {
        _search->setPlaySpeed(0.5);
        Timeline(lifetime()).insert(REVEAL_TIME, [this] { _search->stop(); });
    }
}

void GizmoInLoader::addPlayerPicture(TexturePtr texture)
{
    _picture = _background->add<Image>(std::move(texture));
    _picture->alignPivot();
    _picture->setSize(PICTURE_SIZE, PICTURE_SIZE);
    _picture->setAlpha(0);
}

}
