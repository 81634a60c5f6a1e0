/*
 * Counts down on a repeating one-second timer, with a short pulse of the number at each change,
 * and tells its listeners of each second and of the end.
 */
#include "gamemodule/games/gummyFall/bonusgame/GFSelectionPanelTimer.hpp"

#include "engine/core/Loop.hpp"
#include "engine/tween/Tween.hpp"
#include "gamemodule/data/RHFonts.hpp"
#include "games/slots/Pieces.hpp"

namespace reelhaven {
namespace {

// Times from 90 up are not written: a start at 95 first changes the text at 89.
constexpr int FIRST_UNSHOWN_TIME = 90;

}

GFSelectionPanelTimer::GFSelectionPanelTimer()
    : _number(addCentredText(*this, RHFonts::CUSTOM_BONUS_GF, 40, {}, {240, 140}))
{
    setName("countdown");
}

// Replaces a countdown that is still running. Zero seconds still takes one tick to end.
void GFSelectionPanelTimer::init(int seconds)
{
    setTimeLeft(seconds);
    _ticking.cancel();
    _ticking = every(lifetime(), 1s, [this] { tick(); });
}

// Ends without sending `TIMES_OVER`.
void GFSelectionPanelTimer::stop()
{
    setTimeLeft(0);
    _ticking.cancel();
}

void GFSelectionPanelTimer::setTimeLeft(int seconds)
{
    _timeLeft = std::max(seconds, 0);
    if (_timeLeft < FIRST_UNSHOWN_TIME) {
        _number->setText(std::to_string(_timeLeft));
    }
    engine::Tween(*_number, 0.25s).fromTo(SCALE, 0.7, 1.2).start(lifetime());
    engine::Tween(*_number, 0.1s).to(SCALE, 1).delay(0.25s).start(lifetime());
}

void GFSelectionPanelTimer::tick()
{
    // Lowered before the events, so listeners read the new time.
    setTimeLeft(_timeLeft - 1);
    dispatchEvent(ONE_SECOND);
    if (_timeLeft == 0) {
        dispatchEvent(TIMES_OVER);
        stop();
    }
}

}
