/*
 * Counts down the milliseconds it is given and shows the last two digits of the whole seconds
 * left. `clockBegin` sets the time and, unless a countdown is already active, fades the clock in
 * and subscribes `onFrame`, which takes the elapsed time off. `clockEnd` ends that subscription
 * and fades the clock out. Both paths redraw through `showDigits` when the shown second changes.
 */
#include "games/slots/leaderboard/LeaderboardTimer.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/tween/Tween.hpp"
#include "games/slots/Pieces.hpp"
#include "games/trellion/spriter/Animation.hpp"

namespace reelhaven {

using namespace engine;

namespace {

constexpr Rectangle BOX{0, 0, 120, 120};
constexpr double MILLIS_PER_SECOND = 1000;

}

LeaderboardTimer::LeaderboardTimer(std::string_view backgroundTexture, std::string_view faceTexture,
                                   std::string_view numbersAnimation, std::string_view fxAnimation)
{
    setName("leaderboardTimer");
    setTouchable(false);
    setVisible(false);

    const ImagePtr background = addNineSlice(*this, backgroundTexture, ROUNDED_RECTANGLE_GRID, BOX);
    background->setColor(BLACK);
    background->setAlpha(0.2);
    addCentredPicture(*this, faceTexture, BOX.center());

    _effect = add<Animation>(fxAnimation);
    _effect->setPosition(BOX.center());
    _tens = add<Animation>(numbersAnimation);
    _tens->setPosition(BOX.center() + Point{-12, -1});
    _units = add<Animation>(numbersAnimation);
    _units->setPosition(BOX.center() + Point{12, -1});
}

void LeaderboardTimer::clockBegin(double initialMillis, double remainingMillis)
{
    // A running clock follows the newer time that the server tells, so that one damaged time does not stay on it.
    const int before = shownSeconds();
    // Kept for `initialTime` alone; the countdown works on `_remainingMillis`.
    _initialMillis = initialMillis;
    _remainingMillis = remainingMillis;
    if (_countdown.active()) {
        if (shownSeconds() != before) {
            showDigits();
        }
        return;
    }
    showDigits();
    setVisible(true);
    Tween(*this, 0.25s).fromTo(ALPHA, 0, 1).ease(ease::quadInOut).start(lifetime());
    _countdown = on(ENTER_FRAME, lifetime(), [this](Seconds passed) { onFrame(passed); });
}

void LeaderboardTimer::clockEnd()
{
    // The frame handler goes first, so the digits stand still during the fade and a later
    // `clockBegin` starts a new countdown.
    _countdown.cancel();
    Tween(*this, 0.5s).to(ALPHA, 0).ease(ease::quadInOut).onComplete([this] { setVisible(false); }).start(lifetime());
}

std::string LeaderboardTimer::shownText() const
{
    // With 125000 ms left there are 125 seconds: 125 / 10 % 10 gives "2" and 125 % 10 gives "5",
    // so the clock reads "25".
    return std::to_string(shownSeconds() / 10 % 10) + std::to_string(shownSeconds() % 10);
}

int LeaderboardTimer::shownSeconds() const
{
    return clampToInt(_remainingMillis / MILLIS_PER_SECOND, 0);
}

void LeaderboardTimer::onFrame(Seconds passed)
{
    // Compared before and after the subtraction, because `showDigits` starts three animations
    // afresh, which is wanted once a second and not on every frame.
    const int before = shownSeconds();
    _remainingMillis -= passed.count() * MILLIS_PER_SECOND;
    if (shownSeconds() != before) {
        showDigits();
    }
}

void LeaderboardTimer::showDigits()
{
    const std::string digits = shownText();
    _tens->playByName("time_" + digits.substr(0, 1));
    _units->playByName("time_" + digits.substr(1));
    _effect->playByName("Timer_Pulse");
}

}
