/*
 * Draws one seat as a stack of layers and keeps them in step with the player, role, count and rank
 * that it is given. A new player id drives most of the work: it clears the old avatar and badge,
 * sets the vacancy and then asks for the picture and the player's details, whose answers are
 * matched to the seat when they come. `updateFrame` derives the frame's look from the vacancy, the
 * role and the own and friend marks, so it has to run after one of them changes for the change to
 * show.
 */
#include "games/slots/leaderboard/Gizmo.hpp"

#include "gamemodule/popups/RHPlayerProfileInGamePopup.hpp"
#include "games/slots/Pieces.hpp"
#include "games/slots/leaderboard/GizmoAvatar.hpp"
#include "games/slots/leaderboard/GizmoFrame.hpp"
#include "games/slots/leaderboard/ScatterCounter.hpp"
#include "games/trellion/avatar/AvatarHandler.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"
#include "games/trellion/mediators/BuddyMediator.hpp"
#include "games/trellion/mediators/ChatEvent.hpp"
#include "games/trellion/popups/PlayerProfilePopup.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/spriter/Animation.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/OrvaneErrorCodes.hpp"
#include "infrastructure/goodies/StringUtils.hpp"
#include "infrastructure/player/IPlayer.hpp"
#include "infrastructure/player/PlayerDetails.hpp"
#include "infrastructure/services/Services.hpp"

#include <cmath>

namespace reelhaven {

using namespace engine;

namespace {

constexpr double AVATAR_DIAMETER = 112;
constexpr Point CORNER_POSITION{-23, -14};
constexpr Point RANK_CENTRE{-2, 6};
constexpr double RANK_SCALE = 0.7;
constexpr Point NAME_BOX{104, 35};
constexpr double NAME_INSET = 5;
constexpr double BANNER_DROP = 17;

constexpr double DIM_OVERLAY_ALPHA = 0.8;
constexpr double DIMMED_BADGE_ALPHA = 0.65;
constexpr Seconds DIM_TIME = 0.15s;
constexpr Seconds UNDIM_TIME = 0.3s;

// False for any id as long as there is no current player.
bool isCurrentPlayer(const std::string& id)
{
    const PlayerPtr& player = Services::context().published<PlayerPtr>().get();
    return player && player->id() == id;
}

// Climbs to the topmost ancestor. Two nodes can be placed relative to each other only if they
// share it.
const Node& rootOf(const Node& node)
{
    return node.parent() ? rootOf(*node.parent()) : node;
}

}

// The members are initialised in the order in which the header declares them, and this is also the
// stacking order of the layers, from the corner at the bottom to the banner on top.
Gizmo::Gizmo(const GizmoSkin& skin, std::shared_ptr<IScatterCounter> scatterCounter)
    : _skin(skin)
    , _corner(addPicture(*this, "gizmo_corner", CORNER_POSITION))
    , _avatarLayer(add<Sprite>())
    , _frame(add<GizmoFrame>(skin.frameAnimation, skin.frameStarPlayerAnimation, skin.frameFxAnimation))
    , _nameLayer(add<Sprite>())
    , _dimOverlay(addCentredPicture(*this, "gizmo_shadow", CORE_CENTRE))
    , _scatterCounter(addChild(std::move(scatterCounter)))
    , _rankLayer(add<Sprite>())
    , _rankNumber(_rankLayer->add<AnimatedNumber>(skin.rankFont))
    , _bannerLayer(add<Sprite>())
{
    // Only the frame takes touches, so the layers above it do not swallow a tap.
    for (const NodePtr& part : children()) {
        part->setTouchable(part == _frame);
    }
    _avatarLayer->setPosition(CORE_CENTRE);
    _frame->setPosition(CORE_CENTRE);
    _nameLayer->setName("playerName");
    _dimOverlay->setName("dimOverlay");
    _dimOverlay->setAlpha(0);
    _dimOverlay->setVisible(false);
    _rankNumber->setName("rank");
    _rankNumber->setPosition(RANK_CENTRE);
    _bannerLayer->setPosition(CORE_CENTRE + Point{0, BANNER_DROP});
}

void Gizmo::setUp()
{
    ISlotsGizmo::setUp();
    // Emptying the seat runs virtual methods such as `counterTypeForRole`, which would not reach a
    // subclass from the constructor.
    setVacant(true);
    _frame->addEventListener(TOUCH, this, &Gizmo::onTouch);

    addEventListener(BuddyEvent::PLAYER_DETAILS_LOADED, this, &Gizmo::onPlayerDetailsLoaded);
    on(ChatEvent::NEW_MESSAGE, lifetime(),
       [this](const ChatEntry& line) { onChatMessage(line.playerId, line.message); });
    Services::buddyMediator().startObserving(*this);
}

void Gizmo::onTouch(const Touch& touch)
{
    if (touch.phase != TouchPhase::Ended || _touchBlocked || !_playerId) {
        return;
    }
    // The framework's registry, where it is the installed one, makes its own kind of profile.
    const PopupPtr popup = PopupManager::getInstance().addPopup(PopupManager::PLAYER_PROFILE_IN_GAME);
    if (const auto card = std::dynamic_pointer_cast<RHPlayerProfileInGamePopup>(popup)) {
        card->init(*_playerId);
    } else if (const auto profile = std::dynamic_pointer_cast<PlayerProfilePopup>(popup)) {
        profile->init(*_playerId);
    }
}

// Taking away the star role does not restore the look here. `leaveBonusGame` shows the number
// again, and its callers then run `updateFrame` for the frame and the corner.
void Gizmo::setBonusWheelSeat(BonusSeat role)
{
    _bonusSeatType = role;
    _scatterCounter->setBackgroundType(counterTypeForRole());
    if (isStarPlayerInBonusRound()) {
        // This comes before the corner is hidden, because `updateFrame` shows the corner of any
        // occupied seat.
        updateFrame();
        _rankNumber->setVisible(false);
        _corner->setVisible(false);
    }
}

// The same id again changes nothing, so a repeated join keeps the avatar, the count and the role.
// The own and friend marks are settled before `setVacant`, since that ends by redrawing the frame
// from them.
void Gizmo::setPlayerID(const OptionalText& id)
{
    if (id == _playerId) {
        return;
    }
    _playerId = id;
    _me = id && isCurrentPlayer(*id);
    _friend = false;
    _avatar = nullptr;
    _avatarLayer->disposeChildren();
    // The badge of whoever sat here before must not pass to a player who has collected nothing yet.
    _scatterCounter->reset();
    setVacant(!id);

    if (id) {
        _avatar = _avatarLayer->add<GizmoAvatar>(AVATAR_DIAMETER);
        _avatar->setName("avatar");
        requestAvatar();
        // The id is stored by now, so the answer finds its seat in `onPlayerDetailsLoaded`.
        dispatchEvent(BuddyEvent::REQUEST_PLAYER_DETAILS, *id);
    }
}

void Gizmo::setPlayerName(const OptionalText& name)
{
    _playerName = name;
    _nameLayer->disposeChildren();
    if (name) {
        // With the default offset of -6 the middle of the name lies at y = 112 - 5 - 6 = 101. The
        // stored name stays whole and only the shown text is shortened.
        const Point centre{CORE_CENTRE.x, CORE_SIZE_Y - NAME_INSET + _skin.playerNameOffsetY};
        const TextFieldPtr text =
            addCentredText(*_nameLayer, _skin.playerNameFont, _skin.playerNameFontSize, centre, NAME_BOX);
        text->setColor(_skin.playerNameColor);
        text->setText(StringUtils::shorterGizmoName(*name));
    }
}

void Gizmo::setScatterCount(int count)
{
    _scatterCounter->setNumScattersCollected(count);
    _scatterCount = _vacant ? 0 : count;
}

// Rank 0 is shown as "1". An unchanged rank returns early, which is why `respondBonusGameEnd` sets
// `_rank` to `NO_RANK`: the next rank then gets written even if it is the old one.
void Gizmo::setRank(int rank)
{
    if (rank == _rank) {
        return;
    }
    _rank = rank;
    _rankNumber->setVisible(!isStarPlayerInBonusRound());
    _rankNumber->setTextWithoutAnimation(std::to_string(rank + 1), RANK_SCALE);
}

// Sets the count to 0 in both directions. Emptying the seat also ends its role, removes the name
// and drops a picture still under way. `_vacant` is set first because `setScatterCount` and
// `updateFrame` read it.
void Gizmo::setVacant(bool vacant)
{
    _vacant = vacant;
    setScatterCount(0);
    if (vacant) {
        leaveBonusGame();
        setPlayerName(std::nullopt);
        _avatarRequest.cancelAll();
    }
    _avatarLayer->setVisible(!vacant);
    _rankLayer->setVisible(!vacant);
    updateFrame();
}

void Gizmo::changeParent(Sprite& container)
{
    // A tween still running would go on steering towards a place in the old container's
    // coordinates.
    killTweensOf(*this);
    const std::optional<Matrix> intoContainer = container.globalTransform().inverted();
    if (intoContainer && &rootOf(*this) == &rootOf(container)) {
        // Maps the gizmo's own coordinates into the container's, and has to be worked out before
        // `addChild` changes the parent. The lengths of the two axes give the scales and the
        // direction of the first gives the rotation: a = 0 and b = 2 mean scale 2 and a quarter
        // turn. Without a common root or an inverse, the gizmo keeps its local values.
        const Matrix placement = *intoContainer * globalTransform();
        setPosition(placement.apply(Point{pivotX(), pivotY()}));
        setScale(std::hypot(placement.a, placement.b), std::hypot(placement.c, placement.d));
        setRotation(std::atan2(placement.b, placement.a));
    }
    container.addChild(share(*this));

    if (isStarPlayerInBonusRound()) {
        updateFrame();
        _frame->stopStarPlayerAnimation();
    }
}

void Gizmo::respondBonusGameBegin(bool hideRank, bool hideScatterCounter)
{
    if (hideRank) {
        fadeRank(0, 1s);
    }
    if (hideScatterCounter) {
        _scatterCounter->reset();
    }
}

void Gizmo::respondBonusGameEnd()
{
    setAlpha(1);
    setScale(1);
    leaveBonusGame();
    // The old number stays up until the leaderboard has given out the new ranks.
    _rank = NO_RANK;
    _rankLayer->setAlpha(1);
    _corner->setAlpha(1);
    _bannerLayer->disposeChildren();
    updateFrame();
    setDimmedMode(false);
}

void Gizmo::playFirstTo20ScatterSymbolsAnimation()
{
    _frame->play20ScattersCollectedAnimation();
}

void Gizmo::playSeatedAnimation()
{
    updateScatterCounter();
    // Clears a banner that is still playing, so that two never lie on top of each other.
    _bannerLayer->disposeChildren();
    if (const std::string_view banner = getSeatBannerAnimation(); !banner.empty()) {
        playOnceAndVanish(*_bannerLayer->add<Animation>(banner, 0.5));
    }
}

void Gizmo::updateScatterCounter()
{
    if (_vacant) {
        return;
    }
    _scatterCounter->setBackgroundType(counterType());
    // A seat with neither a count nor a role is left alone, so its badge stays hidden after a
    // reset.
    if (_scatterCount > 0 || _bonusSeatType != BONUSGAME_NONE) {
        _scatterCounter->update();
    }
}

// The first match wins: vacancy goes before the star role, that before the own player, and that
// before a friend. An own player who is also a friend therefore keeps the own look.
void Gizmo::updateFrame()
{
    _corner->setVisible(!_vacant);
    if (_vacant) {
        _frame->updateFrame(GizmoFrame::TYPE_EMPTY);
    } else if (isStarPlayerInBonusRound()) {
        // The names mislead: the first of the two star looks is the player's own.
        _frame->updateFrame(_me ? GizmoFrame::TYPE_STARPLAYER : GizmoFrame::TYPE_STARPLAYER_ME);
    } else if (_me) {
        _frame->updateFrame(GizmoFrame::TYPE_ME);
    } else {
        _frame->updateFrame(_friend ? GizmoFrame::TYPE_FRIEND : GizmoFrame::TYPE_TAKEN);
    }
}

void Gizmo::setBonusGameType(std::string_view, int)
{
    throw OrvaneError(OrvaneErrorCodes::GENERIC_ERROR, "Function must be overriden by subclass");
}

void Gizmo::onTextureLoss()
{
    if (_avatar) {
        requestAvatar();
    }
}

void Gizmo::replicateState(const ISlotsGizmo& source)
{
    // The player comes first, since a new one starts without a count.
    setPlayerID(source.playerID());
    setPlayerName(source.playerName());
    setScatterCount(source.scatterCount());
    setRank(source.rank());
    updateScatterCounter();
}

// The overlay has to be visible before it can fade in, and is hidden again only once it has faded
// out.
void Gizmo::setDimmedMode(bool dimmed)
{
    const Seconds time = dimmed ? DIM_TIME : UNDIM_TIME;
    const double badgeAlpha = dimmed ? DIMMED_BADGE_ALPHA : 1;
    if (dimmed) {
        _dimOverlay->setVisible(true);
    }
    Tween(*_dimOverlay, time)
        .to(ALPHA, dimmed ? DIM_OVERLAY_ALPHA : 0)
        .onComplete([this, dimmed] { _dimOverlay->setVisible(dimmed); })
        .start(lifetime());
    Tween(*_scatterCounter, time).to(ALPHA, badgeAlpha).start(lifetime());
    fadeRank(badgeAlpha, time);
}

std::string Gizmo::toString() const
{
    return "Gizmo{rank=" + std::to_string(_rank) + ",name=" + _playerName.value_or("null") +
           ",scatterCount=" + std::to_string(_scatterCount) +
           ",bonusWheelSeat=" + std::to_string(unsigned{_bonusSeatType}) + ",vacant=" + (_vacant ? "true" : "false") +
           "}";
}

// The friend mark is only ever switched on here, so later details without the relationship do not
// remove it; `setPlayerID` does that for the next player. An empty seat matches no id.
void Gizmo::onPlayerDetailsLoaded(const PlayerDetails& details)
{
    if (_playerId == details.playerId) {
        _friend = _friend || details.relationshipType == PlayerDetails::FRIEND;
        updateFrame();
    }
}

void Gizmo::onChatMessage(std::string_view playerId, std::string_view message)
{
    if (_playerId == playerId) {
        addChatBubble(message);
    }
}

std::string Gizmo::counterTypeForRole() const
{
    if (isStarPlayerInBonusRound()) {
        return std::string(ScatterCounter::TYPE_STARPLAYER);
    }
    return std::string(isParticipantInBonusRound() ? ScatterCounter::TYPE_SEATED : ScatterCounter::TYPE_DEFULT);
}

std::string_view Gizmo::getSeatBannerAnimation() const
{
    if (_bonusSeatType == BONUSGAME_NONE) {
        return {};
    }
    return isStarPlayerInBonusRound() ? _skin.starPlayerBanner : _skin.seatedBanner;
}

void Gizmo::leaveBonusGame()
{
    setBonusWheelSeat(BONUSGAME_NONE);
    _bonusWheel = {};
    _scatterCounter->reset();
    // The star player's number was hidden, and the next occupant may well keep this rank.
    _rankNumber->setVisible(true);
}

// Needs `_avatar` to exist, since both callbacks use it. Cancelling first keeps the answer to an
// earlier request from replacing the picture of this one. If the request fails, the default avatar
// is shown.
void Gizmo::requestAvatar()
{
    _avatarRequest.cancelAll();
    AvatarHandler::getInstance()
        .add(_playerId.value_or(""))
        .then(
            _avatarRequest, [this](const TexturePtr& texture) { _avatar->updateTexture(texture); },
            [this] { _avatar->updateTexture(AssetsManager::getTexture("default-avatar")); });
}

void Gizmo::fadeRank(double alpha, Seconds time)
{
    Tween(*_rankLayer, time).to(ALPHA, alpha).start(lifetime());
    Tween(*_corner, time).to(ALPHA, alpha).start(lifetime());
}

}
