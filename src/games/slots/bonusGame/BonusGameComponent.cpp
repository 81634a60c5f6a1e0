/*
 * Plays the wheel round as a chain of timers and callbacks in which each step starts the next: the
 * wheel slides in, the winners' gizmos gather, the arrows appear one by one, the wheel spins, the
 * scoreboards follow one by one, and the chair's winner and the own result end it. The init method
 * must run before showBonusWheel, since it stores the result and builds the wheel and layers that
 * the later steps use. Position n in the list of edge winners is also position n among the arrows.
 * Timers and tweens are tied to the component's lifetime.
 */
#include "games/slots/bonusGame/BonusGameComponent.hpp"

#include "engine/core/Loop.hpp"
#include "engine/tween/Tween.hpp"
#include "gamemodule/data/ReelhavenTableProperties.hpp"
#include "gamemodule/services/RHSoundManager.hpp"
#include "games/slots/bonusGame/BonusArrow.hpp"
#include "games/slots/bonusGame/BonusGameComplete.hpp"
#include "games/slots/bonusGame/BonusWheel.hpp"
#include "games/slots/bonusGame/Celebration.hpp"
#include "games/slots/bonusGame/EdgeWinnerScoreboard.hpp"
#include "games/slots/bonusGame/WheelPlaces.hpp"
#include "games/slots/commands/NewerTableProperties.hpp"
#include "games/slots/commands/TableCommands.hpp"
#include "games/slots/leaderboard/ISlotsGizmo.hpp"
#include "games/slots/leaderboard/Leaderboard.hpp"
#include "games/slots/reels/ScreenTransition.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "infrastructure/services/Services.hpp"

#include <algorithm>
#include <numbers>

namespace reelhaven {

using engine::Tween;

namespace {

constexpr double OFF_STAGE_ALPHA = 0.4;
constexpr double VOLUME = 0.5;
constexpr engine::Seconds GATHERING = 0.5s;
constexpr engine::Seconds FADE = 0.5s;

using namespace RHGameAssets;

constexpr Celebration::Firework FIREWORKS[]{
    {BONUS_FIREWORKS_MIX, 1.2},   {BONUS_FIREWORKS_GREEN, 1}, {BONUS_FIREWORKS_RED, 1.2}, {BONUS_FIREWORKS_BLUE, 1},
    {BONUS_FIREWORKS_GREEN, 1.5}, {BONUS_FIREWORKS_RED, 1.5}, {BONUS_FIREWORKS_MIX, 0.5}, {BONUS_FIREWORKS_GREEN, 0.6},
    {BONUS_FIREWORKS_MIX, 1.2},   {BONUS_FIREWORKS_BLUE, 1},  {BONUS_FIREWORKS_RED, 1.9}, {BONUS_FIREWORKS_MIX, 1},
};

// Puts the layer's origin at the middle of the stage, so that the places of gizmos, arrows and
// scoreboards are offsets from the centre in unscaled units.
void centreOnStage(engine::Node& layer)
{
    layer.setPosition(GameArea::stageWidth() / 2, GameArea::stageHeight() / 2);
    layer.setScale(GameArea::scaleX());
}

}

BonusGameComponent::BonusGameComponent(const ITableProperties& tableProperties)
    : _wheelTypes(tableProperties.wheelTypeMultiplers())
{
    setName("wheelRound");
    setVisible(false);
    followNewerTableProperties(lifetime(),
                               [this](TablePropertiesPtr properties) { followTableProperties(*properties); });
}

void BonusGameComponent::followTableProperties(const ITableProperties& tableProperties)
{
    // A wheel built from older multipliers would point the arrows at figures that the table no longer has, so it is
    // built again however far it has turned.
    _wheelTypes = tableProperties.wheelTypeMultiplers();
    // Before init there is no wheel, and the stored types are enough, because init builds the
    // wheel from them.
    if (_wheel) {
        _wheel->followWheelTypes(_wheelTypes);
    }
}

void BonusGameComponent::init(std::shared_ptr<Leaderboard> leaderboard, std::string_view wheelType,
                              std::uint32_t chairSeat, WheelOfFortuneSpunCommand result,
                              std::function<void()> onComplete)
{
    _leaderboard = std::move(leaderboard);
    _result = std::move(result);
    // The chair's seat comes from the caller and replaces whatever seat the result carried.
    _result.centralWinData.seatNumber = chairSeat;
    // After this, the seat of every edge winner can index the tables of places and arrows without
    // another check.
    std::erase_if(_result.winnersData, [](const BonusRoundWinData& win) { return !seatIndex(win.seatNumber); });
    _onComplete = std::move(onComplete);

    _wheel = add<BonusWheel>(_wheelTypes);
    // One stage width to the right of the centre: on a stage 1000 wide the wheel waits at 1500 and
    // slides to 500.
    _wheel->setPosition(GameArea::stageWidth() / 2 + GameArea::stageWidth(), GameArea::stageHeight() / 2);
    _wheel->setAlpha(OFF_STAGE_ALPHA);
    // Without a type the ring stays empty of segments.
    if (!wheelType.empty()) {
        _wheel->setWheelType(wheelType);
    }

    _gizmoLayer = add<Sprite>();
    centreOnStage(*_gizmoLayer);

    // Needs the leaderboard and the cleaned result from above. A player without a part gets 0,
    // which selects the consolation.
    const BonusRoundWinData* own = ownWin();
    _resultScreen = add<BonusGameComplete>(own ? own->totalAmount : 0, AnimatedNumber::RH_YELLOW);
    centreOnStage(*_resultScreen);
    setVisible(true);
}

void BonusGameComponent::showBonusWheel()
{
    Tween(*_wheel, SCREEN_TRANSITION_TIME)
        .to(X, GameArea::stageWidth() / 2)
        .to(ALPHA, 1)
        .ease(screenTransition())
        .start(lifetime());
    after(lifetime(), 1s, [this] { gatherPlayers(); });
}

void BonusGameComponent::hideBonusWheel()
{
    Tween(*_wheel, SCREEN_TRANSITION_TIME)
        .by(X, GameArea::stageWidth())
        .to(ALPHA, OFF_STAGE_ALPHA)
        .ease(screenTransition())
        .start(lifetime());
}

void BonusGameComponent::onDispose()
{
    // Only init sets the leaderboard, and it makes the gizmo layer too, so a round that was never
    // initialised has nothing to give back.
    if (_leaderboard) {
        for (const GizmoPtr& gizmo : _leaderboard->gizmos()) {
            // A gizmo is only borrowed, and must outlive the round even if nobody has asked for it back.
            _gizmoLayer->removeChild(*gizmo);
            // The end of the round fades everything in the layer to 0, and a gizmo would otherwise
            // return to the leaderboard invisible.
            gizmo->setAlpha(1);
        }
    }
    SoundManager::getInstance().stopSound(RHSoundManager::WHEEL_SPIN);
    Sprite::onDispose();
}

// The chair's win is looked at first, so it counts if the player's seat is also among the edge
// winners. The pointer leads into the stored result and is valid only while that is unchanged.
const BonusRoundWinData* BonusGameComponent::ownWin() const
{
    const auto isOwn = [this](const BonusRoundWinData& win) {
        const auto seat = seatIndex(win.seatNumber);
        return seat && _leaderboard->gizmos()[*seat]->me();
    };
    if (isOwn(_result.centralWinData)) {
        return &_result.centralWinData;
    }
    const auto edge = std::ranges::find_if(_result.winnersData, isOwn);
    return edge == _result.winnersData.end() ? nullptr : &*edge;
}

// Sorts every seat into one of three groups: the chair, an edge place, or out of the round. The
// leaderboard is updated after the loop, when all seats have been dealt with.
void BonusGameComponent::gatherPlayers()
{
    const auto& places =
        GameArea::is4to3AspectRatio() ? WheelPlaces::GIZMO_POSITIONS_4_IPAD : WheelPlaces::GIZMO_POSITIONS;
    for (std::uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        ISlotsGizmo& gizmo = *_leaderboard->gizmos()[seat];
        if (seat == _result.centralWinData.seatNumber) {
            borrow(gizmo, WheelPlaces::CHAIR);
            // The bounce is timed for the moment the gizmo lands, as its move takes equally long.
            after(lifetime(), GATHERING, [this] { _wheel->bounceChair(); });
        } else if (std::ranges::count(_result.winnersData, seat, &BonusRoundWinData::seatNumber) > 0) {
            borrow(gizmo, places[seat]);
        } else {
            gizmo.excludeFromBonusRound();
        }
    }
    _leaderboard->updateLeaderboardInBonusGame();
    after(lifetime(), GATHERING, [this] { showArrow(0); });
}

void BonusGameComponent::borrow(ISlotsGizmo& gizmo, engine::Point place)
{
    // The gizmo changes parent before it moves, because the target is given in the coordinates of
    // the new layer.
    gizmo.changeParent(*_gizmoLayer);
    Tween(gizmo, GATHERING).to(X, place.x).to(Y, place.y).ease(engine::ease::quadInOut).start(lifetime());
}

// Calls itself when an arrow has faded in. With two winners it runs for 0, 1 and 2, and the last
// call starts the spin a second later; with no winners the first call does so.
void BonusGameComponent::showArrow(std::size_t winner)
{
    if (winner == _result.winnersData.size()) {
        after(lifetime(), 1s, [this] { spinWheel(); });
        return;
    }
    const std::uint32_t seat = _result.winnersData[winner].seatNumber;
    const auto& [position, degrees] = WheelPlaces::ARROW_LOCATIONS[seat];
    const auto arrow = _arrows.emplace_back(engine::make<BonusArrow>(seat));
    arrow->setPosition(position);
    arrow->setRotation(degrees * std::numbers::pi / 180);
    // Index 0 puts the arrow behind the gizmos.
    _gizmoLayer->addChildAt(arrow, 0);

    SoundManager::getInstance().playSound(RHSoundManager::WHEEL_INTRO_ARROW_IN, VOLUME);
    Tween(*arrow, FADE)
        .fromTo(ALPHA, 0, 1)
        .onComplete([this, winner] {
            // Arrows that have appeared go on flashing together until the spin turns them to
            // steady light.
            _arrows[winner]->playBulbsFlashAnimation();
            showArrow(winner + 1);
        })
        .start(lifetime());
}

void BonusGameComponent::spinWheel()
{
    lightArrows();
    SoundManager::getInstance().playSound(RHSoundManager::WHEEL_SPIN, VOLUME);
    _wheel->spin(_result.finalStoppingPosition, [this] {
        // Kept for the end of the round, where it decides on the fireworks and confetti.
        _playerTakesPart = ownWin() != nullptr;
        showScoreboard(0);
    });
}

void BonusGameComponent::showScoreboard(std::size_t winner)
{
    // Steadies the arrow of the previous winner, so that only the one whose scoreboard is showing
    // flashes.
    lightArrows();
    if (winner == _result.winnersData.size()) {
        _wheel->starPlayer().playWinningAnimation(_result.centralWinData, [this] { complete(); });
        return;
    }
    const BonusRoundWinData& win = _result.winnersData[winner];
    const auto& places =
        GameArea::is4to3AspectRatio() ? WheelPlaces::SCOREBOARD_POSITIONS_4_IPAD : WheelPlaces::SCOREBOARD_POSITIONS;
    // The board's callback moves on to the next winner, and after the last one the chair's winner
    // has the final turn.
    const auto board = engine::make<EdgeWinnerScoreboard>(win, [this, winner] { showScoreboard(winner + 1); });
    board->setPosition(places[win.seatNumber]);
    _gizmoLayer->addChildAt(board, 0);
    _arrows[winner]->playBulbsFlashAnimation();
}

void BonusGameComponent::lightArrows()
{
    for (const auto& arrow : _arrows) {
        arrow->playBulbsOnAnimation();
    }
}

void BonusGameComponent::complete()
{
    _resultScreen->show();
    Tween(*_resultScreen, 0.3s).fromTo(ALPHA, 0, 1).ease(engine::ease::quadIn).start(lifetime());
    const auto celebration = _playerTakesPart ? add<Celebration>(FIREWORKS) : nullptr;
    if (celebration) {
        celebration->addConfetti();
    }

    // Fading starts at 3.7 s and the callback comes at 4 s, so the owner is told 0.3 s into fades
    // that last 0.5 s.
    after(lifetime(), 3.7s, [this, celebration] {
        if (celebration) {
            celebration->fadeOutFireworks(FADE);
        }
        // The layer holds gizmos, arrows and scoreboards alike, so they all fade together.
        for (const engine::NodePtr& child : _gizmoLayer->children()) {
            Tween(*child, FADE).to(ALPHA, 0).start(lifetime());
        }
        _resultScreen->hide();
    });
    after(lifetime(), 4s, [this, celebration] {
        if (celebration) {
            celebration->dispose();
        }
        _onComplete();
    });
}

}
