/*
 * Runs one round on screen, from the row of participants through the picks to the outcome. Gizmos
 * are borrowed: setupGizmos() moves them into this round, and onDispose() lets go of those still
 * here. A pick, whether the player's own or announced by the server, passes through
 * showSelection(), which records it in _seatSelections and regroups the gizmos on that option. The
 * results read the same record to find whom to remove and where to show a multiplier. Delayed
 * steps hang on the round's lifetime, and moves look their gizmo up again through heldGizmo(),
 * since it may have left in the meantime.
 */
#include "gamemodule/games/cavernQuest/bonus/CQBonusRound.hpp"

#include "engine/core/Loop.hpp"
#include "gamemodule/games/cavernQuest/MirroredScene.hpp"
#include "gamemodule/games/cavernQuest/bonus/QuestPieces.hpp"
#include "gamemodule/games/cavernQuest/bonus/SandClockCountdown.hpp"
#include "gamemodule/services/RHSoundManager.hpp"
#include "gamemodule/services/ReelhavenServerSender.hpp"
#include "games/slots/Pieces.hpp"
#include "games/slots/leaderboard/Gizmo.hpp"
#include "games/trellion/components/ButtonOrvane.hpp"
#include "games/trellion/components/IComponentFactory.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "infrastructure/services/Services.hpp"

#include <algorithm>
#include <cmath>

namespace reelhaven {

using namespace engine;

namespace {

constexpr Point SCENE_SIZE{1364, 768};

constexpr double ROW_PITCH = 110;
constexpr double ROW_MARGIN = 84;
constexpr double GROUP_PITCH = 40;
constexpr double GROUP_Y = 700;

constexpr Seconds MOVE_TIME = 0.3s;
constexpr Seconds MOVE_STAGGER = 0.05s;
constexpr Seconds RESULTS_DELAY = 1.5s;
constexpr Seconds VANISH_TIME = 0.4s;
constexpr Seconds MULTIPLIER_DELAY = 0.5s;

constexpr double SHAKE_REACH = 10;
constexpr Seconds SHAKE_TIME = 1s;
constexpr double SHAKE_BAR_HEIGHT = 100;

/// From the middle of the screen. The first stands there, and the others take turns to its right and its left.
double rowOffset(std::size_t place, std::size_t count)
{
    // Places 0 to 4 stand 0, 1, 1, 2 and 2 steps out.
    const auto stepsOut = [](std::size_t index) { return std::ceil(static_cast<double>(index) / 2); };

    // A full table moves closer together on a narrow screen.
    const double room = GameArea::visibleWidth() / 2 - ROW_MARGIN;
    // Five participants reach 2 steps out, so a visible width of 568 leaves (284 - 84) / 2 = 100
    // instead of 110. The lower limit of 1 keeps a single participant from dividing by zero.
    const double pitch = std::min(ROW_PITCH, room / std::max(stepsOut(count - 1), 1.0));
    // An even count has one more on the right than on the left, so the whole row moves left by
    // half a tile.
    const double shift = count % 2 == 0 ? Gizmo::TILE.width / 2 / GameArea::scaleX() : 0;
    return (place % 2 == 1 ? pitch : -pitch) * stepsOut(place) - shift;
}

}

// The centre follows the enlargement of the scene: (682, 384) at normal size, and (784.3, 441.6)
// at a scale of 1.15.
CQBonusRound::CQBonusRound(RoundPlayers players, RoundScene scene)
    : _centre(SCENE_SIZE * (MirroredScene::enlargement() / 2))
    , _players(std::move(players))
    , _scene(std::move(scene))
{
}

void CQBonusRound::setUp()
{
    Sprite::setUp();
    // Puts the middle of the scene on the parent's origin, while everything inside is placed from
    // the top left corner.
    setPivot(_centre.x, _centre.y);
    add<MirroredScene>(_scene.background, _scene.tint, _scene.backgroundOverlap)->setPosition(_centre);
    add<MirroredScene>(_scene.dressing, WHITE, 0)->setPosition(_centre);
    createScene();
    // Must come before the hints and the enabling of the options, because it finds out whether the
    // player takes part.
    setupGizmos();
    if (_allowedToPlay) {
        createHints();
    }
    addCountdown();
    setOptionsEnabled(_allowedToPlay);
    playSoundAfter(INTRO_DELAY, _scene.introSound);
}

void CQBonusRound::onDispose()
{
    // The gizmos belong to someone else and must be out before the base class disposes of what the
    // round contains. Those that a later round has already taken are left where they are.
    for (const GizmoPtr& gizmo : _players.gizmos) {
        if (contains(*gizmo)) {
            gizmo->removeFromParent();
        }
    }
    Sprite::onDispose();
}

// The scene

double CQBonusRound::spreadX(std::size_t option, double pitch) const
{
    // Three options at a pitch of 200 stand at -200, 0 and 200 from the centre. The casts come
    // first because the subtraction would wrap around in an unsigned type.
    return _centre.x + pitch * (static_cast<double>(option) - static_cast<double>(_scene.optionCount - 1) / 2);
}

void CQBonusRound::addOption(Sprite& parent, Point centre, Point size)
{
    // The number of options added so far becomes the index that is sent to the server, so options
    // must be added in the server's order.
    const std::size_t option = _options.size();
    const ButtonPtr button = parent.addChild(Services::componentFactory().getButton(size.x, size.y, "blank"));
    button->setName("option" + std::to_string(option));
    button->setPosition(centre - size * 0.5);
    button->on(TRIGGERED, lifetime(), [this, option] { selectOption(option); });
    _options.push_back(button);
}

void CQBonusRound::setOptionsEnabled(bool enabled)
{
    for (const ButtonPtr& button : _options) {
        button->setEnabled(enabled);
    }
}

void CQBonusRound::createHints()
{
    _prompt = add<RoundPrompt>(_scene.prompt, _centre * 2);
    std::vector<Point> points;
    for (std::size_t option = 0; option < _scene.optionCount; ++option) {
        points.push_back({spreadX(option, _scene.arrowPitch), _scene.arrowY});
    }
    _arrow = add<RoundArrow>(points, _scene.arrowStyle);
}

void CQBonusRound::addCountdown()
{
    // It hangs below the row of participants, which may reach the corner.
    const Point inset{GameArea::isExtraWideScreen() ? 170.0 : 66.0, 226};
    _countdown = add<SandClockCountdown>();
    _countdown->setPosition(_centre - Point{GameArea::visibleWidth(), GameArea::DESIGNED_GAME_HEIGHT} * 0.5 + inset);
}

void CQBonusRound::notifyRoundHasBegun(Seconds timeRemaining)
{
    // The part beyond whole seconds becomes the first interval: 7300 milliseconds give 300 and a
    // count of 8, while 7000 give a full 1000 and a count of 7.
    const double millis = roundHalfUp(Milliseconds(timeRemaining).count());
    const double oddMillis = std::fmod(millis, 1000);
    _countdown->setCountdown(Milliseconds(oddMillis > 0 ? oddMillis : 1000), clampToInt(std::ceil(millis / 1000)));
}

void CQBonusRound::playSoundAfter(Seconds delay, std::string_view key, double volume)
{
    // The key is captured as a view, so its text must outlive the delay, as that of a constant
    // does.
    after(lifetime(), delay, [key, volume] { SoundManager::getInstance().playSound(key, volume); });
}

void CQBonusRound::screenShake()
{
    const double width = GameArea::visibleWidth();
    const SpritePtr bars = add<Sprite>();
    // One bar above the scene and one below it cover the gaps that open when the round moves up or
    // down.
    for (const double y : {-SHAKE_BAR_HEIGHT, 2 * _centre.y}) {
        bars->add<Quad>(width, SHAKE_BAR_HEIGHT, 0x000000)->setPosition(_centre.x - width / 2, y);
    }
    // The reach shrinks steadily, from 10 at the start to 5 after half a second. The step hangs on
    // the bars' lifetime, so disposing of them ends the shaking before the position is set back to
    // 0.
    every(bars->lifetime(), Loop::FRAME, [this, end = now() + SHAKE_TIME] {
        const double intensity = SHAKE_REACH * ((end - now()) / SHAKE_TIME);
        setY(randomBetween(-intensity, intensity));
    });
    after(lifetime(), SHAKE_TIME, [this, bars] {
        bars->dispose();
        setY(0);
    });
}

// The gizmos

ISlotsGizmo* CQBonusRound::heldGizmo(std::size_t seat) const
{
    ISlotsGizmo& gizmo = *_players.gizmos[seat];
    // Null once the gizmo has moved to another round or back to its owner, so that late steps here
    // do not touch it. The seat must be a valid index.
    return contains(gizmo) ? &gizmo : nullptr;
}

Point CQBonusRound::getGizmoIdealPosition(std::size_t, std::size_t option, std::size_t indexInGroup,
                                          std::size_t groupSize) const
{
    // A group is centred on its option: one gizmo stands at 0, two at -20 and 20, three at -40, 0
    // and 40.
    const double place = static_cast<double>(indexInGroup) - static_cast<double>(groupSize - 1) / 2;
    return {optionX(option) + GROUP_PITCH * place, GROUP_Y};
}

Sprite& CQBonusRound::getGizmoHolder(std::optional<std::size_t>)
{
    return *_gizmoHolder;
}

void CQBonusRound::setupGizmos()
{
    // Takes in the gizmos of non-participants too, and hides them all; returnToRow() shows only
    // those that play.
    for (const GizmoPtr& gizmo : _players.gizmos) {
        gizmo->setVisible(false);
        gizmo->changeParent(*_gizmoHolder);
    }
    std::vector<std::size_t> row;
    for (const std::int32_t seatNumber : _players.participants) {
        // Invalid and repeated seat numbers are dropped before the row is laid out, since its
        // spacing depends on the count.
        if (const auto seat = seatIndex(seatNumber); seat && std::ranges::count(row, *seat) == 0) {
            row.push_back(*seat);
        }
    }
    const double y = GameArea::isExtraWideScreen() ? 160 : 100;
    for (std::size_t place = 0; place < row.size(); ++place) {
        const std::size_t seat = row[place];
        _gizmoStartPositions[seat] = {std::trunc(_centre.x + rowOffset(place, row.size())), y};
        // An observer without a seat matches no participant, so the options stay disabled.
        _allowedToPlay = _allowedToPlay || seat == _players.playerSeatNumber;
        returnToRow(seat);
    }
}

void CQBonusRound::returnToRow(std::size_t seat)
{
    ISlotsGizmo* gizmo = heldGizmo(seat);
    if (!gizmo) {
        return;
    }
    // A move still under way would carry the gizmo off again after it has been put back.
    killTweensOf(*gizmo);
    if (gizmo->parent() != _gizmoHolder.get()) {
        gizmo->changeParent(*_gizmoHolder);
    }
    gizmo->setPosition(_gizmoStartPositions[seat]);
    gizmo->setScale(1);
    gizmo->setRotation(0);
    gizmo->setVisible(true);
}

std::vector<std::size_t> CQBonusRound::seatsOn(std::size_t option) const
{
    std::vector<std::size_t> seats;
    for (std::size_t seat = 0; seat < SEAT_COUNT; ++seat) {
        // A seat without a pick equals no option. The result is in seat order, which gives each
        // gizmo a predictable place in its group.
        if (_seatSelections[seat] == option) {
            seats.push_back(seat);
        }
    }
    return seats;
}

void CQBonusRound::rearrangeGizmos(std::size_t option)
{
    // The whole group moves and not just the newcomer, since each place depends on the size: when
    // a second gizmo joins, the first goes from 0 to -20 or 20. The third in a group sets off
    // after 0.1 seconds.
    const std::vector<std::size_t> group = seatsOn(option);
    for (std::size_t index = 0; index < group.size(); ++index) {
        after(lifetime(), MOVE_STAGGER * static_cast<double>(index),
              [this, option, index, seat = group[index], size = group.size()] {
                  moveGizmoToPoint(seat, getGizmoIdealPosition(seat, option, index, size), option);
              });
    }
}

void CQBonusRound::moveGizmoToPoint(std::size_t seat, Point target, std::size_t option)
{
    ISlotsGizmo* gizmo = heldGizmo(seat);
    if (!gizmo) {
        return;
    }
    // The flight takes place in the common holder, in whose coordinates the target is given, and
    // only the landing puts the gizmo into the option's own holder.
    Sprite& transit = getGizmoHolder(std::nullopt);
    Sprite& holder = getGizmoHolder(option);
    if (gizmo->parent() != &transit) {
        gizmo->changeParent(transit);
    }
    // The two holders may have different origins, so the landing point is converted through global
    // coordinates.
    const Point resting = holder.globalToLocal(transit.localToGlobal(target));
    Tween(*gizmo, MOVE_TIME)
        .to(X, target.x)
        .to(Y, target.y)
        .ease(ease::quadIn)
        .onComplete([gizmo, &holder, resting] {
            if (gizmo->parent() != &holder) {
                gizmo->changeParent(holder);
                gizmo->setRotation(0);
            }
            gizmo->setPosition(resting);
        })
        .start(lifetime());
}

// The picks

void CQBonusRound::selectOption(std::size_t option)
{
    // Once the server has confirmed a pick it is final, and a player without a seat has none to
    // make.
    if (_serverConfirmedOwnSelection || !_players.playerSeatNumber) {
        return;
    }
    const std::size_t seat = *_players.playerSeatNumber;
    SoundManager::getInstance().playSound(RHSoundManager::CAVERN_QUEST_COMMON_SELECT);
    // Shown before the server answers, so that the gizmo reacts at once; the failure handler below
    // takes it back.
    showSelection(seat, option);
    Services::context()
        .get<ReelhavenServerSender>()
        .selectLuckyPosition(static_cast<std::uint32_t>(option))
        .fail(lifetime(), [this, seat] {
            // A confirmation that came in before the failure outranks it, and the gizmo stays
            // where it is.
            if (!_serverConfirmedOwnSelection) {
                setOptionsEnabled(true);
                returnToRow(seat);
            }
        });
}

void CQBonusRound::notifySelectionWasMade(std::int32_t seatNumber, std::int32_t option)
{
    const auto seat = seatIndex(seatNumber);
    const auto index = checkedIndex(option, _scene.optionCount);
    if (seat && index) {
        // The flag is set only afterwards, because showSelection() skips the highlight for a
        // confirmed pick. The first confirmation must still get through, as the pick may not have
        // been made on this screen.
        showSelection(*seat, *index);
        _serverConfirmedOwnSelection = _serverConfirmedOwnSelection || seat == _players.playerSeatNumber;
    }
}

void CQBonusRound::showSelection(std::size_t seat, std::size_t option)
{
    _seatSelections[seat] = option;
    rearrangeGizmos(option);
    // Another player's pick, or a repeat of the own one after confirmation, moves gizmos but
    // leaves the buttons and hints alone.
    if (seat != _players.playerSeatNumber || _serverConfirmedOwnSelection) {
        return;
    }
    setOptionsEnabled(false);
    // The prompt and the arrow are created together, so one check serves both. Emptying the
    // members keeps a later call from hiding them twice.
    if (_prompt) {
        std::exchange(_prompt, nullptr)->hide();
        std::exchange(_arrow, nullptr)->hide();
    }
    highlightSelection(option);
}

// The results

void CQBonusRound::notifyRoundResults(std::int32_t losingOption, const RoundResults& results)
{
    followMultipliers(results.losingMultiplier, results.winningMultiplier);
    _countdown->hide();
    // An index outside the scene's options means that nobody is removed, and the round goes
    // straight to its conclusion after the same wait.
    if (const auto option = checkedIndex(losingOption, _scene.optionCount)) {
        after(lifetime(), RESULTS_DELAY, [this, option, results] { showRoundResults(*option, results); });
    } else {
        conclude(RESULTS_DELAY, std::nullopt, results);
    }
}

void CQBonusRound::followMultipliers(double losingMultiplier, double winningMultiplier)
{
    // Only stored here; showMultiplier() reads them when its delay is over, so a change before
    // then still counts.
    _losingMultiplier = losingMultiplier;
    _winningMultiplier = winningMultiplier;
}

void CQBonusRound::playResultSoundAfter(Seconds delay, const RoundResults& results)
{
    if (results.isPlayerParticipating) {
        playSoundAfter(delay, results.playerIsWinner ? RHSoundManager::CAVERN_QUEST_BONUS_COMMON_WIN
                                                     : RHSoundManager::CAVERN_QUEST_BONUS_COMMON_LOSE);
    }
}

void CQBonusRound::conclude(Seconds delay, std::optional<std::size_t> losingOption, const RoundResults& results)
{
    // The loser's multiplier appears after 0.5 seconds, just after the gizmos have vanished at
    // 0.4. In the last round the winning ones follow at 0.4 + 0.5 = 0.9. Without a losing option
    // the comparison fails for each option, so nobody is removed.
    after(lifetime(), delay, [this, losingOption, results] {
        for (std::size_t option = 0; option < _scene.optionCount; ++option) {
            if (option == losingOption) {
                removeLosers(option);
                showMultiplier(MULTIPLIER_DELAY, option, false, AnimatedNumber::CQ_WHITE);
            } else if (results.lastRound) {
                showMultiplier(VANISH_TIME + MULTIPLIER_DELAY, option, true, AnimatedNumber::CQ_YELLOW);
            }
        }
        if (_allowedToPlay) {
            after(lifetime(), results.lastRound ? 0.5s : 0s,
                  [this, won = results.playerIsWinner] { showOutcome(won); });
        }
    });
}

void CQBonusRound::removeLosers(std::size_t option)
{
    for (const std::size_t seat : seatsOn(option)) {
        if (ISlotsGizmo* gizmo = heldGizmo(seat)) {
            // The size is restored while the gizmo is hidden, so that whoever shows it next does
            // not find it shrunk to nothing.
            const auto hide = [gizmo] {
                gizmo->setVisible(false);
                gizmo->setScale(1);
            };
            Tween(*gizmo, VANISH_TIME).to(SCALE, 0).onComplete(hide).start(lifetime());
        }
    }
}

void CQBonusRound::showMultiplier(Seconds delay, std::size_t option, bool winning, const NumberStyle& style)
{
    // An option that nobody picked gets no number.
    if (seatsOn(option).empty()) {
        return;
    }
    // Read when it is shown, so that newer properties in the meantime have their say.
    after(lifetime(), delay, [this, option, winning, style] {
        const double multiplier = winning ? _winningMultiplier : _losingMultiplier;
        // Zero is what a type without a row in the table properties yields, and then no number
        // appears.
        if (multiplier > 0) {
            const auto number = add<AnimatedNumber>(style);
            // Asking for the only place in a group of one gives the middle of the option.
            number->setPosition(getGizmoIdealPosition(0, option, 0, 1));
            number->animateInAndFade(multiplierText(multiplier), true);
        }
    });
}

void CQBonusRound::showOutcome(bool playerIsWinner)
{
    // Fades out an earlier banner before the member is overwritten, after which nothing here could
    // reach it.
    notifyBonusGameComplete();
    _outcome = addCentredPicture(*this, playerIsWinner ? "text_win" : "text_nice_try", _centre);
    _outcome->setName(playerIsWinner ? "win" : "niceTry");
    Node& banner = *_outcome;
    Tween(banner, 0.4s)
        .fromTo(SCALE, 0, 1)
        .onComplete([&banner] { pulse(banner, 1.1, banner.lifetime()); })
        .start(lifetime());
}

void CQBonusRound::notifyBonusGameComplete()
{
    // Emptying the member first makes a second call do nothing, which matters because both the
    // quest and showOutcome() call this.
    if (const NodePtr banner = std::exchange(_outcome, nullptr)) {
        Tween(*banner, 0.4s)
            .to(ALPHA, 0)
            .delay(0.2s)
            .onComplete([node = banner.get()] { node->dispose(); })
            .start(lifetime());
    }
}

}
