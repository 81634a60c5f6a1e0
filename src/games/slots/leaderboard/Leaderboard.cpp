/*
 * Holds the gizmos by seat number and uses each one's rank as its slot in a scrolling list. Joins,
 * departures and finished spins change a gizmo and then call `sortWithAnimation`, which swaps the
 * ranks at once and queues the movements on one shared timeline. While the list scrolls, a sort is
 * only marked as pending and is made up for at the end of the scroll. Bonus games may borrow
 * gizmos from the list, and when they end everything is put in place without animation. The static
 * gizmo is a copy of the own seat that appears when that seat lies below the screen.
 */
#include "games/slots/leaderboard/Leaderboard.hpp"

#include "engine/controls/Scroller.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "games/slots/Pieces.hpp"
#include "games/slots/data/PlayerData.hpp"
#include "games/slots/leaderboard/Gizmo.hpp"
#include "games/slots/leaderboard/LeaderboardTimer.hpp"
#include "games/slots/leaderboard/StaticGizmoInLeaderboard.hpp"
#include "games/trellion/mediators/ChatMediator.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "infrastructure/services/Services.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace reelhaven {

using namespace engine;

namespace {

constexpr Logger LOG("Leaderboard");

constexpr double BACKGROUND_WIDTH = 120;
/// Room on both sides for the gizmos that grow in a swap.
constexpr double SCROLL_PADDING = 20;
constexpr double GIZMO_GAP_Y = 5;
constexpr double TOP_MARGIN = 15;
constexpr double SLOT_HEIGHT = Gizmo::TILE.height + GIZMO_GAP_Y;

constexpr Seconds SORT_TRANSITION_TIME_MINIMUM = 0.25s;
constexpr Seconds SORT_TRANSITION_TIME_PER_ADDITIONAL_RANK = 0.025s;
constexpr Seconds SORT_TRANSITION_TIME_OF_EMPTY_SEATS = 0.0001s;
constexpr double SORT_SCALE_MIN = 0.75;
constexpr double SORT_SCALE_MAX = 1.15;

constexpr Seconds SLIDE_TIME = 0.5s;
constexpr Seconds DIM_TIME = 4s;
constexpr Point CLOCK_START{-10, -150};
constexpr double CLOCK_SHOWN_Y = 5;
constexpr double CLOCK_HIDDEN_Y = -140;
constexpr double LIST_Y_BELOW_CLOCK = 135;

/// Scrolls over one slot for each gizmo that it holds, wherever a swap has them just now.
class SlotList final : public Scroller {
public:
    using Scroller::Scroller;

private:
    std::optional<Point> arrangeContent() override
    {
        // Eleven gizmos give a height of 15 + 11 * 137 = 1522. Borrowed ones are no longer
        // children and make the list shorter.
        return Point{box().width, TOP_MARGIN + SLOT_HEIGHT * static_cast<double>(content().numChildren())};
    }
};

Tween moveTo(Node& node, Point place, Seconds time)
{
    return Tween(node, time).to(Node::X, place.x).to(Node::Y, place.y);
}

// Neighbours take 0.25 s, and each further rank between the two adds 0.025 s: ranks 2 and 5 are
// two more than neighbours and take 0.3 s. Two empty seats change places in practically no time.
Seconds swapTime(const ISlotsGizmo& a, const ISlotsGizmo& b)
{
    if (a.vacant() && b.vacant()) {
        return SORT_TRANSITION_TIME_OF_EMPTY_SEATS;
    }
    const int additionalRanks = std::max(0, std::abs(a.rank() - b.rank()) - 1);
    return SORT_TRANSITION_TIME_MINIMUM + SORT_TRANSITION_TIME_PER_ADDITIONAL_RANK * additionalRanks;
}

}

Leaderboard::Leaderboard(const LeaderboardSkin& skin, Gizmos gizmos,
                         std::shared_ptr<StaticGizmoInLeaderboard> staticGizmo)
    : _skin(skin)
    , _gizmos(std::move(gizmos))
    , _background(addPicture(*this, skin.backgroundImage))
    , _list(add<SlotList>(BACKGROUND_WIDTH + 2 * SCROLL_PADDING, GameArea::DESIGNED_GAME_HEIGHT))
    , _clock(add<LeaderboardTimer>(skin.clockBackgroundImage, skin.clockFaceTextureName, skin.clockNumbersAnimationName,
                                   skin.clockFxAnimationName))
    , _staticGizmo(addChild(std::move(staticGizmo)))
{
    setName("leaderboard");
    setScale(GameArea::scaleX(), GameArea::scaleY());
    _background->setSize(BACKGROUND_WIDTH, GameArea::DESIGNED_GAME_HEIGHT);
    _background->setColor(BLACK);
    _background->setAlpha(skin.backgroundAlpha);
    _clock->setPosition(CLOCK_START);
    _staticGizmo->setPosition(skin.staticGizmoX, STATIC_GIZMO_Y);
    buildList();
    addEventListener(ENTER_FRAME, this, &Leaderboard::onFrame);
}

void Leaderboard::buildList()
{
    _list->setName("seats");
    // `slotPosition` adds the same padding again, so the gizmos still line up with the background.
    _list->setX(-SCROLL_PADDING);
    _list->setHorizontalScrolling(false);
    _list->setClipContent(false);
    _list->addEventListener(Scroller::SCROLL_START, this, &Leaderboard::onScrollStart);
    _list->addEventListener(Scroller::SCROLL_COMPLETE, this, &Leaderboard::onScrollComplete);

    for (int seat = 0; const GizmoPtr& gizmo : _gizmos) {
        gizmo->setName("seat" + std::to_string(seat));
        gizmo->setPivot(std::floor(gizmo->width() / 2), std::floor(gizmo->height() / 2));
        // Starting with the seat number as the rank gives each rank exactly one holder. Swaps keep
        // it so, and `sortWithAnimation` relies on it to find whom to swap with.
        gizmo->setRank(seat);
        gizmo->setPosition(slotPosition(seat++));
        _list->content().addChild(gizmo);
        Services::chatMediator().startObserving(*gizmo);
    }
    _list->validate();
}

void Leaderboard::onDispose()
{
    // Those that a bonus game has borrowed are no longer children.
    for (const GizmoPtr& gizmo : _gizmos) {
        gizmo->dispose();
    }
    Sprite::onDispose();
}

// Gives the point for a gizmo's pivot, which `buildList` puts at half its size. Rank 0 gets y = 15
// + 66 = 81 and rank 1 gets 81 + 137 = 218.
Point Leaderboard::slotPosition(int rank) const
{
    return {SCROLL_PADDING + _skin.gizmoOffsetX + Gizmo::CORE_SIZE_X / 2,
            std::floor(TOP_MARGIN + rank * SLOT_HEIGHT + Gizmo::TILE.height / 2)};
}

// A seat number beyond the table is ignored, as it would index past the gizmos.
void Leaderboard::respondOnPlayerJoined(const PlayerData& player)
{
    if (player.seatNumber >= SEAT_COUNT) {
        return;
    }
    ISlotsGizmo& gizmo = *_gizmos[player.seatNumber];
    gizmo.setPlayerID(player.playerId);
    gizmo.setPlayerName(player.playerName);
    gizmo.updateFrame();
    if (player.isMe) {
        _ownSeat = player.seatNumber;
        // Copied here as well, because `sortWithAnimation` returns before refreshing the static
        // gizmo when it has to put the sort off.
        _staticGizmo->replicateState(gizmo);
    }
    sortWithAnimation();
}

void Leaderboard::respondOnPlayerLeft(std::size_t seatNumber)
{
    if (seatNumber < SEAT_COUNT) {
        _gizmos[seatNumber]->setPlayerID(std::nullopt);
        _gizmos[seatNumber]->setPlayerName(std::nullopt);
        sortWithAnimation();
    }
}

void Leaderboard::respondOnSpinComplete()
{
    updateScatterCounters();
    sortWithAnimation();
    _staticGizmo->replicateState(ownGizmo());
}

void Leaderboard::respondBonusGameBegin(bool hideRank, bool hideScatterCounter)
{
    // This sort has to come before sorting is switched off, or it would only be marked as pending.
    sortWithAnimation();
    hideLeaderboardTimer();
    _sortingEnabled = false;
    _inBonusGame = true;
    for (const GizmoPtr& gizmo : _gizmos) {
        gizmo->respondBonusGameBegin(hideRank, hideScatterCounter);
    }
    Tween(*_background, 1s).to(ALPHA, 0).start(lifetime());
    refreshStaticGizmo();
}

// `changeParent` leaves each gizmo where it was on the screen, so `sortAtOnce` has to place it.
// `Gizmo` clears its role and rank here and the count is set to 0, which leaves the seated players
// in seat order with the empty seats after them. `sortWithAnimation` would not do, since it looks
// for the present holder of every rank.
void Leaderboard::respondBonusGameEnd()
{
    _sortingEnabled = true;
    _inBonusGame = false;
    hideLeaderboardTimer();
    for (const GizmoPtr& gizmo : _gizmos) {
        gizmo->changeParent(_list->content());
        gizmo->respondBonusGameEnd();
        gizmo->setVisible(true);
        gizmo->setScatterCount(0);
        gizmo->setRotation(0);
    }
    killTweensOf(*_background);
    _background->setAlpha(_skin.backgroundAlpha);
    _staticGizmo->respondBonusGameEnd();
    sortAtOnce();
}

// Closes the gaps left by borrowed gizmos without touching the ranks: if the gizmo of rank 0 is
// away, the one of rank 1 slides to slot 0.
void Leaderboard::updateLeaderboardInBonusGame()
{
    _list->validate();
    Gizmos order = _gizmos;
    std::ranges::stable_sort(order, {},
                             [](const GizmoPtr& gizmo) { return std::pair(gizmo->vacant(), gizmo->rank()); });
    for (int slot = 0; const GizmoPtr& gizmo : order) {
        if (gizmo->parent() == &_list->content()) {
            moveTo(*gizmo, slotPosition(slot++), SLIDE_TIME).start(lifetime());
        }
    }
}

void Leaderboard::playFirstTo20ScatterSymbolsAnimation(const std::string& playerId)
{
    scrollToTop();
    if (const GizmoPtr gizmo = getGizmoByPlayerId(playerId)) {
        gizmo->playFirstTo20ScatterSymbolsAnimation();
    }
    dimLeaderboard({playerId});
}

// Empty seats have no id to match and are dimmed too. After the delay all gizmos are brightened,
// whoever was dimmed.
void Leaderboard::dimLeaderboard(const std::vector<std::string>& playerIds)
{
    for (const GizmoPtr& gizmo : _gizmos) {
        if (std::find(playerIds.begin(), playerIds.end(), gizmo->playerID()) == playerIds.end()) {
            gizmo->setDimmedMode(true);
        }
    }
    after(lifetime(), DIM_TIME, [this] {
        for (const GizmoPtr& gizmo : _gizmos) {
            gizmo->setDimmedMode(false);
        }
    });
}

void Leaderboard::startLeaderboardTimer(double initialMillis, double remainingMillis)
{
    _clock->clockBegin(initialMillis, remainingMillis);
}

void Leaderboard::showLeaderboardTimer()
{
    slideClock(CLOCK_SHOWN_Y, LIST_Y_BELOW_CLOCK);
}

void Leaderboard::hideLeaderboardTimer()
{
    _clock->clockEnd();
    slideClock(CLOCK_HIDDEN_Y, 0);
}

void Leaderboard::slideClock(double clockY, double listY)
{
    scrollToTop();
    Tween(*_clock, SLIDE_TIME).to(Y, clockY).ease(ease::quadInOut).start(lifetime());
    Tween(*_list, SLIDE_TIME).to(Y, listY).ease(ease::quadInOut).start(lifetime());
}

// Gives the own gizmo that can be seen: the copy while it is shown, otherwise the one in the list.
ISlotsGizmo& Leaderboard::getPlayerGizmo() const
{
    return _staticGizmo->visible() ? _staticGizmo->getPlayerGizmo() : ownGizmo();
}

GizmoPtr Leaderboard::getGizmoByPlayerId(std::string_view playerId) const
{
    const auto found =
        std::ranges::find_if(_gizmos, [&](const GizmoPtr& gizmo) { return gizmo->playerID() == playerId; });
    return found == _gizmos.end() ? nullptr : *found;
}

// Seated players come before empty seats, then the role decides, then the higher count: 7 becomes
// -7 and sorts before -3. The present rank comes last, so a tie causes no swap. The count is
// widened first so that negating it cannot overflow.
Leaderboard::Gizmos Leaderboard::standings() const
{
    Gizmos order = _gizmos;
    std::ranges::stable_sort(order, {}, [](const GizmoPtr& gizmo) {
        return std::tuple(gizmo->vacant(), gizmo->bonusWheelSeat(), -std::int64_t{gizmo->scatterCount()},
                          gizmo->rank());
    });
    return order;
}

void Leaderboard::sortWithAnimation()
{
    // Remembers a sort that is not allowed now, so that `onScrollComplete` can catch up on it.
    _sortPending = !_sortingEnabled;
    if (_sortPending) {
        return;
    }
    updateScatterCounters();
    // Fills the ranks from the top, swapping whoever belongs there with the present holder. From
    // A, B, C to C, A, B it first swaps C with A, giving C, B, A, and then A with B. The standings
    // are taken once, so the changing ranks do not disturb the loop.
    for (int rank = 0; const GizmoPtr& rising : standings()) {
        const auto holder = std::ranges::find(_gizmos, rank++, &ISlotsGizmo::rank);
        if (holder != _gizmos.end() && *holder != rising) {
            swapRanks(*rising, **holder);
        }
    }
    // Some badges depend on the rank.
    _sortTimeline.append([this] {
        updateScatterCounters();
        updateStaticGizmoVisibility();
    });
    refreshStaticGizmo();
}

void Leaderboard::sortAtOnce()
{
    _sortPending = false;
    // Swaps still queued would otherwise move the gizmos away from the places set below. One cut
    // off halfway leaves its scale in between, hence the reset to 1.
    _sortTimeline.clear();
    updateScatterCounters();
    for (int rank = 0; const GizmoPtr& gizmo : standings()) {
        gizmo->setScale(1);
        gizmo->setRank(rank);
        gizmo->setPosition(slotPosition(rank++));
    }
    refreshStaticGizmo();
}

// The ranks change at once, although the movement may start much later. `travel` can therefore
// read each target slot from the new rank, and the next swap of the same sort builds on it.
void Leaderboard::swapRanks(ISlotsGizmo& rising, ISlotsGizmo& falling)
{
    const Seconds time = swapTime(rising, falling);
    const int higherRank = falling.rank();
    falling.setRank(rising.rank());
    rising.setRank(higherRank);

    // Read once before anything is inserted, because each insertion can lengthen the timeline. All
    // parts of this swap start together, after the swaps queued before it.
    const Seconds start = _sortTimeline.duration();
    const auto travel = [&](ISlotsGizmo& gizmo, double scaleHalfway) {
        _sortTimeline.insert(start, moveTo(gizmo, slotPosition(gizmo.rank()), time).ease(ease::quadInOut))
            .insert(start, Tween(gizmo, time / 2).to(SCALE, scaleHalfway))
            .insert(start + time / 2, Tween(gizmo, time / 2).to(SCALE, 1).ease(ease::quadIn));
    };
    travel(rising, SORT_SCALE_MAX);
    travel(falling, SORT_SCALE_MIN);
    _sortTimeline.insert(start, [this, &rising, &falling] { onSwapStarted(rising, falling); });
}

// Puts the rising gizmo in front of all others and the falling one behind them. Either may have
// been borrowed since the swap was queued, and then it has no index in this container.
void Leaderboard::onSwapStarted(ISlotsGizmo& rising, ISlotsGizmo& falling)
{
    Sprite& content = _list->content();
    if (rising.parent() != &content || falling.parent() != &content) {
        LOG.warn("Can't proceed with sorting as child is not part of this scrooling container!");
        return;
    }
    content.setChildIndex(falling, 0);
    content.setChildIndex(rising, content.numChildren() - 1);
}

void Leaderboard::updateScatterCounters()
{
    for (const GizmoPtr& gizmo : _gizmos) {
        gizmo->updateScatterCounter();
    }
}

void Leaderboard::refreshStaticGizmo()
{
    _staticGizmo->replicateState(ownGizmo());
    updateStaticGizmoVisibility();
}

void Leaderboard::updateStaticGizmoVisibility()
{
    // Turns the gizmo's place in the list into stage coordinates: less what has been scrolled
    // away, plus the list's own shift below the clock, times the scale.
    const double middle = (ownGizmo().y() - _list->scrollPosition().y + _list->y()) * GameArea::scaleY();
    // Taking off the margin lets the gizmo reach a little past the screen's edge before the copy
    // steps in.
    const double lowerEdge = middle + _staticGizmo->getPlayerGizmo().height() / 2 - TOP_MARGIN;
    if (_ownSeat && !_inBonusGame && lowerEdge > GameArea::stageHeight()) {
        _staticGizmo->show();
    } else {
        _staticGizmo->hide();
    }
}

// Recalculates only if the list has moved since the last frame or swaps are playing, as both can
// carry the own gizmo across the edge.
void Leaderboard::onFrame()
{
    // The list also moves when it returns to the top and when it makes room for the clock.
    const double offset = _list->y() - _list->scrollPosition().y;
    if (offset != _listOffset || _sortTimeline.playing()) {
        _listOffset = offset;
        updateStaticGizmoVisibility();
    }
}

// While the list scrolls, no new sort starts and a touch on a gizmo opens no profile.
void Leaderboard::onScrollStart()
{
    _sortingEnabled = false;
    for (const GizmoPtr& gizmo : _gizmos) {
        gizmo->setTouchBlocked(true);
    }
}

void Leaderboard::onScrollComplete()
{
    // Has to be set before the pending sort is run, or that would be put off once more.
    _sortingEnabled = true;
    if (_sortPending) {
        sortWithAnimation();
    }
    for (const GizmoPtr& gizmo : _gizmos) {
        gizmo->setTouchBlocked(false);
    }
}

void Leaderboard::scrollToTop()
{
    // The small tolerance avoids a one-second scroll when the list is already at the top.
    if (std::abs(_list->scrollPosition().y) > 0.001) {
        _list->scrollToPosition({0, 0}, 1s);
    }
}

}
