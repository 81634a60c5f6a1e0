/*
 * Counts down in one-second ticks, each of which replays the sand clock and flashes the new
 * number. The ticks run on a lifetime of their own, so a restart or the last tick can cancel them
 * without touching the tweens.
 */
#include "gamemodule/games/cavernQuest/bonus/SandClockCountdown.hpp"

#include "engine/core/Loop.hpp"
#include "engine/tween/Tween.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "gamemodule/games/cavernQuest/bonus/QuestPieces.hpp"
#include "games/slots/Pieces.hpp"

namespace reelhaven {

using namespace engine;

namespace {

constexpr double DIGIT_PITCH = 40;

}

SandClockCountdown::SandClockCountdown()
    : _sandClock(addAnimation(*this, RHGameAssets::CQ_BONUS_SAND_TIMER))
    , _value(add<Sprite>())
{
    setName("countdown");
    setVisible(false);
    setTouchable(false);
    _sandClock->playByIndex(0);
    _sandClock->stop();
}

void SandClockCountdown::setCountdown(Seconds firstTick, int ticks)
{
    // Drops an earlier countdown first, even when no new one starts.
    _ticking.cancelAll();
    if (ticks <= 0) {
        return;
    }
    _secondsRemaining = ticks;
    setVisible(true);
    after(_ticking, firstTick, [this] {
        // The repeat is set up before the first tick, so that with a single tick `tick` can
        // already cancel it. Three ticks show 2, 1 and 0.
        every(_ticking, 1s, [this] { tick(); });
        tick();
    });
}

void SandClockCountdown::tick()
{
    setValue(--_secondsRemaining);
    if (_secondsRemaining <= 0) {
        _ticking.cancelAll();
    }
}

void SandClockCountdown::setValue(int seconds)
{
    _text = std::to_string(std::max(seconds, 0));
    _value->disposeChildren();
    // A fresh sprite for each number starts at full alpha and normal scale, whatever the last
    // flash had reached.
    const SpritePtr digits = _value->add<Sprite>();
    // Centres the digits on 0: two of them stand at -20 and 20.
    double x = -DIGIT_PITCH * static_cast<double>(_text.size() - 1) / 2;
    for (const char digit : _text) {
        addCentredPicture(*digits, std::string("bonus_timer_") + digit, {x, 0});
        x += DIGIT_PITCH;
    }
    Tween(*digits, 0.5s).to(SCALE, 2).start(lifetime());
    Tween(*digits, 0.3s).to(ALPHA, 0).delay(0.15s).start(lifetime());
    _sandClock->playByIndex(0);
}

void SandClockCountdown::hide()
{
    Tween(*this, 0.2s).to(SCALE, 0).ease(ease::quadIn).onComplete([this] { setVisible(false); }).start(lifetime());
}

}
