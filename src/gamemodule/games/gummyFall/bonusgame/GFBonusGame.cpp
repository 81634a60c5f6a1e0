/*
 * Runs the bonus round from the entry of the machine to the result screen. init() brings in the
 * players and opens the selection, picks go to the server, and bonusGameResults() ends the picking
 * and schedules one ball after another. Each ball flies from the machine to a slot of the panel,
 * where land() credits it to the boards, and after the last one the result is shown and the
 * completion callback is called. The results may arrive before init() or before the selection
 * opens, which _resultsReceived and _details tell apart. The players' gizmos are only borrowed and
 * go back on disposal.
 */
#include "gamemodule/games/gummyFall/bonusgame/GFBonusGame.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/tween/Timeline.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "gamemodule/games/gummyFall/bonusgame/GFBall.hpp"
#include "gamemodule/games/gummyFall/bonusgame/GFBallsMachine.hpp"
#include "gamemodule/games/gummyFall/bonusgame/GFScoreBoard.hpp"
#include "gamemodule/games/gummyFall/bonusgame/GFSelectionPanel.hpp"
#include "gamemodule/services/RHSoundManager.hpp"
#include "gamemodule/services/ReelhavenServerSender.hpp"
#include "games/slots/bonusGame/BonusGameComplete.hpp"
#include "games/slots/bonusGame/Celebration.hpp"
#include "games/slots/commands/NewerTableProperties.hpp"
#include "games/slots/commands/TableCommands.hpp"
#include "games/slots/playerFeedback/PlayerFeedbackComponent.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "infrastructure/services/Services.hpp"

#include <algorithm>
#include <cmath>

namespace reelhaven {

using engine::Point;
using engine::Tween;

namespace {

using Places = std::array<Point, GFBonusGame::MAX_PLAYERS>;

/// The star player above the machine, the others to its left and right.
constexpr Places BOARD_POSITIONS{{{58, -312}, {-414, -80}, {414, -80}, {-414, 100}, {414, 100}}};
// Goes index by index with BOARD_POSITIONS, so a change in the order of one needs the same in the
// other.
constexpr Places GIZMO_POSITIONS{{{-112, -296}, {-216, -74}, {252, -74}, {-216, 106}, {252, 106}}};
constexpr double INSET_ON_4_TO_3 = 20;

constexpr double PANEL_Y = 300;
constexpr double SHRUNK = 0.85;
constexpr engine::Seconds ZOOM_TIME = 0.6s;
// Must stay longer than a ball's way. A ball is released 0.5 s after its pick animation starts and
// lands 1.025 s later, and only then is it given to its slot; a shorter interval would release the
// next one before that.
constexpr engine::Seconds PER_BALL = 5s;

using namespace RHGameAssets;

constexpr Celebration::Firework FIREWORKS[]{
    {BONUS_FIREWORKS_MIX, 1.2}, {BONUS_FIREWORKS_GREEN, 1},  {BONUS_FIREWORKS_MIX, 1.2}, {BONUS_FIREWORKS_RED, 1},
    {BONUS_FIREWORKS_MIX, 1.5}, {BONUS_FIREWORKS_BLUE, 1.5}, {BONUS_FIREWORKS_MIX, 0.5}, {BONUS_FIREWORKS_RED, 0.6},
    {BONUS_FIREWORKS_MIX, 1.2}, {BONUS_FIREWORKS_BLUE, 1},   {BONUS_FIREWORKS_MIX, 1.9}, {BONUS_FIREWORKS_BLUE, 1},
};

// On a 4:3 screen the side places move inwards by 20, whichever side they are on: -414 becomes
// -394 and 414 becomes 394. The star player's place, index 0, stays.
Point placeOf(const Places& places, std::size_t player)
{
    Point place = places.at(player);
    if (player > 0 && GameArea::is4to3AspectRatio()) {
        place.x -= std::copysign(INSET_ON_4_TO_3, place.x);
    }
    return place;
}

}

// Sets up all the parts but keeps the boards, the panel and the machine unseen until init(). The
// gizmo layer is added last, so that gizmos lie above the boards and the panel. The game starts at
// the reduced scale from which onShow() zooms in.
GFBonusGame::GFBonusGame(TablePropertiesPtr tableProperties, std::shared_ptr<PlayerFeedbackComponent> playerFeedback)
    : _tableProperties(std::move(tableProperties))
    , _playerFeedback(std::move(playerFeedback))
    , _machine(add<GFBallsMachine>())
{
    setName("ballBonus");
    setScale(SHRUNK * GameArea::scaleX());
    _machine->setScale(0.95);
    _machine->setAlpha(0);
    for (std::size_t i = 0; i < MAX_PLAYERS; ++i) {
        _boards[i] = add<GFScoreBoard>();
        _boards[i]->setName("board" + std::to_string(i));
        _boards[i]->setPosition(placeOf(BOARD_POSITIONS, i));
        _boards[i]->setVisible(false);
    }
    _panel = add<GFSelectionPanel>();
    _panel->setY(PANEL_Y);
    _panel->setVisible(false);
    _panel->addEventListener(GFSelectionPanelButton::SELECTED, this, &GFBonusGame::onSelected);
    _gizmoLayer = add<Sprite>();
    SoundManager::getInstance().playSound(RHSoundManager::GUMMY_FALL_BONUS_SELECTION_START);
    followNewerTableProperties(lifetime(),
                               [this](TablePropertiesPtr properties) { followTableProperties(std::move(properties)); });
}

// Applies new prizes to what is already on show. Balls are held weakly together with their colour,
// by which the prize is looked up again; those that are gone are skipped.
void GFBonusGame::followTableProperties(TablePropertiesPtr tableProperties)
{
    _tableProperties = std::move(tableProperties);
    for (const auto& [held, colour] : _balls) {
        if (const auto ball = held.lock()) {
            ball->setPrize(prizeOf(colour));
        }
    }
    for (const auto& board : _boards) {
        board->followPrizes([this](std::string_view colour) { return prizeOf(std::string(colour)); });
    }
}

void GFBonusGame::init(GFBonusGameDetails details, std::function<void()> onComplete)
{
    _details = std::move(details);
    _onComplete = std::move(onComplete);
    // Board, player and seat number share one index, so seatNumbers needs at least as many entries
    // as players are shown; at() throws otherwise.
    for (std::size_t i = 0; i < std::min(MAX_PLAYERS, _details->bonusPlayers.size()); ++i) {
        _boards[i]->seatNumber = _details->seatNumbers.at(i);
        _boards[i]->isMe = _details->bonusPlayers[i]->me();
        _boards[i]->setVisible(true);
        Tween(*_boards[i], 1s).fromTo(ALPHA, 0, 1).start(lifetime());
    }

    _machine->playPickAnimation();
    _machine->setAlpha(1);
    // Starts a full machine's height above the upper edge of the stage, whose middle is y = 0, and
    // drops into place.
    Tween(*_machine, 0.3s).fromTo(Y, -GameArea::stageHeight() / 2 - _machine->height(), 0).start(lifetime());
    after(lifetime(), 0.4s, [this] { _machine->fillWithBalls(); });

    // With the results already in, there is nothing to choose: the panel appears at once, without
    // countdown or banner. Otherwise the opening is tied to _opening, so that onHide() can cancel
    // it.
    if (_resultsReceived) {
        _panel->setVisible(true);
        borrowGizmos();
    } else {
        after(_opening, 1s, [this] { openSelection(); });
    }
}

void GFBonusGame::onLuckyPositionSelected(double seatNumber, double option)
{
    if (GFScoreBoard* board = boardOfSeat(seatNumber)) {
        board->setLuckyPosition(option);
    }
}

void GFBonusGame::bonusGameResults(const std::vector<std::string>& balls,
                                   const std::vector<GFBonusGameSeatDetails>& results)
{
    _resultsReceived = true;
    _panel->onTimesOver();
    if (!_details) {
        // Before init() there are no boards to fill, so the call repeats itself every 1.5 s until
        // the details are there. The arguments are copied, since the references would not outlast
        // this call.
        after(lifetime(), 1.5s, [=, this] { bonusGameResults(balls, results); });
        return;
    }

    // Declared outside the loop because its final value is the moment of the result screen. With
    // three balls the pick animations start at 1, 6 and 11 s, and the screen follows at 16 s.
    // Balls beyond the number of slots are ignored.
    engine::Seconds time = 1s;
    for (std::size_t i = 0; i < std::min(balls.size(), GFSelectionPanel::BUTTON_COUNT); ++i, time += PER_BALL) {
        after(lifetime(), time, [this] { _machine->playPickAnimation(); });
        after(lifetime(), time + 0.5s, [this, colour = balls[i]] { releaseBall(colour); });
    }
    after(lifetime(), time, [this] { showResultScreen(); });

    // Runs at once, ahead of all the timers above, so the own lucky positions are known before the
    // first ball lands.
    for (std::size_t i = 0; i < std::min(results.size(), MAX_PLAYERS); ++i) {
        showPicks(results[i]);
    }
}

void GFBonusGame::onShow()
{
    Tween(*this, ZOOM_TIME).to(SCALE, GameArea::scaleX()).start(lifetime());
}

void GFBonusGame::onHide()
{
    // Stops what still belongs to the opening: the delayed selection, the panel's fade and the
    // counter. Balls and results hang on lifetime() and go on while the game is hidden.
    _opening.cancelAll();
    setTouchable(false);
    Tween(*this, ZOOM_TIME).to(SCALE, SHRUNK * GameArea::scaleX()).start(lifetime());
}

// Returns each gizmo to the container it came from, if that still exists and the gizmo has not
// been moved elsewhere meanwhile. This comes before the base class's disposal, while the layer
// still holds them.
void GFBonusGame::onDispose()
{
    for (const auto& [gizmo, home] : _borrowed) {
        if (const auto container = home.lock(); container && gizmo->parent() == _gizmoLayer.get()) {
            gizmo->changeParent(*container);
        }
    }
    Sprite::onDispose();
}

// Gives null for a seat without a board, which callers must check. The board stays owned by
// _boards.
GFScoreBoard* GFBonusGame::boardOfSeat(double seatNumber) const
{
    const auto board = std::ranges::find_if(_boards, [&](const auto& each) { return each->seatNumber == seatNumber; });
    return board == _boards.end() ? nullptr : board->get();
}

void GFBonusGame::openSelection()
{
    _panel->setVisible(true);
    Tween fade = Tween(*_panel, 0.5s).fromTo(ALPHA, 0, 1);

    // The results may have come in the meantime, and then there is nothing left to pick.
    if (!_resultsReceived) {
        // One second less, because this runs 1 s after init(): 20 seconds left then are 19 now.
        _panel->init(_details->remainingTime - 1);
        _panel->setSpectator(_details->spectator);
        fade = fade.onComplete([this] { showRoleBanner(); });
        after(_opening, 4s, [this] { _panel->showCounter(); });
    }
    fade.start(_opening);
    borrowGizmos();
}

void GFBonusGame::showRoleBanner()
{
    // The star player is tested first, so that message wins even if the spectator flag is set too.
    const auto key = _details->starPlayer  ? Language::MSG_GF_PHASE2_COMPLETED_STAR_PLAYER
                     : _details->spectator ? Language::MSG_GF_PHASE2_COMPLETED_YOU_MISSED_OUT
                                           : Language::MSG_GF_PHASE2_COMPLETED_YOU_PARTICIPANT;
    const Language& language = Language::getInstance();
    _playerFeedback->showNotificationMessage(language.getPhrase(Language::MSG_GF_PHASE2_TITLE), language.getPhrase(key),
                                             BANNER_ICON, BANNER_BACKGROUND);
}

void GFBonusGame::borrowGizmos()
{
    for (std::size_t i = 0; i < std::min(MAX_PLAYERS, _details->bonusPlayers.size()); ++i) {
        const GizmoPtr& gizmo = _details->bonusPlayers[i];
        // A gizmo already in the layer is skipped, or a second call would note this layer as its
        // home and onDispose() could not return it. One without a parent has no home to go back to
        // and is left alone.
        if (!gizmo->parent() || gizmo->parent() == _gizmoLayer.get()) {
            continue;
        }
        // The home is noted before changeParent(), which replaces the parent.
        _borrowed.push_back({gizmo, share(*gizmo->parent())});
        gizmo->changeParent(*_gizmoLayer);
        const Point place = placeOf(GIZMO_POSITIONS, i);
        Tween(*gizmo, 0.5s).to(X, place.x).to(Y, place.y).to(SCALE, 1).start(lifetime());
    }
}

// Reports each pick to the server as it is made, and locks the panel once the allowed number is
// reached: with an amount of 3, the third pick does it. The own board is filled through
// onLuckyPositionSelected(), not here.
void GFBonusGame::onSelected(std::size_t slot)
{
    Services::context().get<ReelhavenServerSender>().selectLuckyPosition(static_cast<std::uint32_t>(slot));
    if (_panel->selectedButtons() == _details->luckyPositionAmount) {
        _panel->setTouchable(false);
        _panel->stopArrow();
    }
}

void GFBonusGame::showPicks(const GFBonusGameSeatDetails& result)
{
    GFScoreBoard* board = boardOfSeat(result.seat);
    if (!board) {
        return;
    }
    // The positions come as text. Those that give no index below BUTTON_COUNT are left out, and
    // the set merges duplicates, so "3" and "3" count once.
    std::set<std::size_t> slots;
    for (const std::string& text : result.luckyPositions) {
        if (const auto slot = engine::checkedIndex(engine::leadingInteger(text), GFSelectionPanel::BUTTON_COUNT)) {
            slots.insert(*slot);
        }
    }
    if (board->isMe) {
        // Kept for land(), which marks a slot as lucky only if the own player has picked it.
        _ownLuckyPositions = slots;
        _panel->setLuckyPositions(slots);
    }
    board->setBonusBank(result.bonusBank);
    board->setLuckyPositions(slots);
}

void GFBonusGame::releaseBall(const std::string& colour)
{
    GFSelectionPanelButton* slot = _panel->getFirstFreeSlot();
    if (!slot) {
        return;
    }
    const Point hole = _machine->holePosition();
    const Point target = _panel->position() + slot->position();
    // The far point of the curve rises with the distance to the side. From a hole at (0, 162) to a
    // target at (200, 300) it is (100, 512 / 2 - 80) = (100, 176); for a target straight below,
    // the y would be 256.
    const Point middle{(target.x + hole.x) / 2, (target.y + hole.y + 50) / 2 - std::abs(target.x) / 2.5};

    const auto ball = add<GFBall>(colour);
    _balls.emplace_back(ball, colour);
    ball->setPrize(prizeOf(colour));
    ball->setBallX(hole.x);
    ball->setBallY(hole.y - 40);
    ball->setScale(0.3);
    ball->setAlpha(0);

    constexpr double CURVINESS = 1.3;
    // The ball drops out of the mouth, bounces back a little, falls on while growing, rests for
    // half a second and then flies to the slot. Its y is drawn at 0.8 of the value, which the 75
    // added to the target makes up for: a slot at y = 300 gives 375, drawn at 300.
    engine::Timeline(lifetime())
        .append(Tween(*ball, 0.1s).to(GFBall::BALL_Y, hole.y + 20).to(SCALE, 0.5).to(ALPHA, 0.5))
        .append(Tween(*ball, 0.025s).to(GFBall::BALL_Y, hole.y + 10).to(SCALE, 0.7).to(ALPHA, 0.6))
        .append(Tween(*ball, 0.1s).to(GFBall::BALL_Y, hole.y + 50).to(SCALE, 1).to(ALPHA, 1))
        .wait(0.5s)
        .append(Tween(*ball, 0.3s)
                    .through(GFBall::BALL_X, middle.x, target.x, CURVINESS)
                    .through(GFBall::BALL_Y, middle.y, target.y + 75, CURVINESS)
                    .to(SCALE, 0.85))
        .append([=, this] { land(ball, colour, *slot); });
}

// Takes the prize as it stands at landing, which may have changed since the release. From here on
// the slot has the ball, and the boards have counted it.
void GFBonusGame::land(const std::shared_ptr<GFBall>& ball, const std::string& colour, GFSelectionPanelButton& slot)
{
    for (const auto& board : _boards) {
        board->update(slot.index(), colour, prizeOf(colour));
    }
    SoundManager::getInstance().playSound(RHSoundManager::GUMMY_FALL_WIN_0);
    slot.setRandomBall(ball);
    slot.setLucky(_ownLuckyPositions.contains(slot.index()));
}

double GFBonusGame::prizeOf(const std::string& colour) const
{
    // A colour without a prize in the table counts as 0.
    const auto prize = _tableProperties->ballPrizes().find(colour);
    return prize == _tableProperties->ballPrizes().end() ? 0 : prize->second;
}

void GFBonusGame::showResultScreen()
{
    // A player without a board of their own, such as a spectator, gets a screen with 0. The reward
    // is read only now, because the boards go on adding to it until the last ball has landed.
    const auto own = std::ranges::find(_boards, true, &GFScoreBoard::isMe);
    const auto screen =
        add<BonusGameComplete>(own == _boards.end() ? 0 : (*own)->getChipsRewarded(), AnimatedNumber::GF_YELLOW);
    screen->show();

    // The fireworks work in the stage's own pixels.
    const auto fireworks = add<Celebration>(FIREWORKS);
    fireworks->setPivot(GameArea::stageWidth() / 2, GameArea::stageHeight() / 2);
    // Cancels the scale that this game has once shown: at 0.8 the fireworks get 1.25. The pivot
    // puts the middle of the stage on this game's origin.
    fireworks->setScale(1 / GameArea::scaleX());

    after(lifetime(), 4s, [this, screen, fireworks] {
        fireworks->fadeOutFireworks(0.5s);
        fireworks->stopBursts();
        screen->hide();
        Tween(*_machine, 0.7s).to(ALPHA, 0).start(lifetime());
        // Called last, so that nothing here uses the game after the callback. init() has set it by
        // now, since the results are not played without the details.
        _onComplete();
    });
}

}
