/*
 * Lays out the slots and runs the selection on the beat of the countdown: each second moves the
 * arrow to a slot still to be picked, and the end of the time closes the panel to touch.
 * Afterwards the server's picks replace what the player chose, and the slots take the balls.
 */
#include "gamemodule/games/gummyFall/bonusgame/GFSelectionPanel.hpp"

#include "engine/tween/Tween.hpp"
#include "gamemodule/games/gummyFall/bonusgame/GFSelectionPanelArrow.hpp"
#include "gamemodule/games/gummyFall/bonusgame/GFSelectionPanelTimer.hpp"

#include <algorithm>

namespace reelhaven {

GFSelectionPanel::GFSelectionPanel(double width)
{
    setName("selectionPanel");
    for (std::size_t i = 0; i < BUTTON_COUNT; ++i) {
        _buttons[i] = add<GFSelectionPanelButton>(BUTTON_WIDTH, i);
        // Spans the whole width about the origin: at 800 the slots stand at -400, -240, -80, 80,
        // 240 and 400.
        _buttons[i]->setX(width * (static_cast<double>(i) / (BUTTON_COUNT - 1) - 0.5));
        _buttons[i]->setScale(1.2);
    }

    _timer = add<GFSelectionPanelTimer>();
    _timer->setY(-400);
    // Stays transparent until `showCounter` fades it in.
    _timer->setAlpha(0);
    _timer->addEventListener(GFSelectionPanelTimer::TIMES_OVER, this, &GFSelectionPanel::onTimesOver);

    _arrow = add<GFSelectionPanelArrow>();
    _arrow->setY(-90);
}

void GFSelectionPanel::init(int remainingTime)
{
    setTouchable(true);
    pointAt(*_buttons.front());
    _arrow->setVisible(true);
    _arrow->play();
    // Added at each opening, since `stopArrow` takes it away; the listener for the end of the time
    // stays from the constructor.
    _timer->addEventListener(GFSelectionPanelTimer::ONE_SECOND, this, &GFSelectionPanel::moveArrow);
    _timer->init(remainingTime);
    _timer->setVisible(true);
}

// For a player, resetting the selection also enables each slot and plays its invitation.
void GFSelectionPanel::setSpectator(bool spectator)
{
    if (spectator) {
        stopArrow();
    }
    for (const auto& button : _buttons) {
        spectator ? button->setEnabled(false) : button->setSelected(false);
    }
}

void GFSelectionPanel::showCounter()
{
    engine::Tween(*_timer, 0.5s).to(ALPHA, 1).start(lifetime());
}

int GFSelectionPanel::selectedButtons() const
{
    return static_cast<int>(std::ranges::count_if(_buttons, &GFSelectionPanelButton::selected));
}

void GFSelectionPanel::stopArrow()
{
    _arrow->stop();
    _arrow->setVisible(false);
    _timer->removeEventListener(GFSelectionPanelTimer::ONE_SECOND, this, &GFSelectionPanel::moveArrow);
}

// Also fit for closing early: stopping the timer sends no event, so this does not call itself
// again.
void GFSelectionPanel::onTimesOver()
{
    _timer->stop();
    _timer->setVisible(false);
    stopArrow();
    setTouchable(false);
}

void GFSelectionPanel::setLuckyPositions(const std::set<std::size_t>& slots)
{
    for (const auto& button : _buttons) {
        if (slots.contains(button->index())) {
            // The order matters, because selecting turns looping off and marking as lucky turns it
            // on again for the locked clip.
            button->setSelected(true);
            button->setLucky(true);
        } else {
            button->setIdle();
        }
        button->setEnabled(false);
    }
}

// Goes by the balls alone, from left to right, whether or not a slot was picked.
GFSelectionPanelButton* GFSelectionPanel::getFirstFreeSlot() const
{
    const auto free = std::ranges::find(_buttons, nullptr, &GFSelectionPanelButton::randomBall);
    return free == _buttons.end() ? nullptr : free->get();
}

void GFSelectionPanel::moveArrow()
{
    // Starts after the current slot and wraps round: from 4 with slot 5 picked, it tries 5 and
    // then 0. If the other five are all picked, the arrow stays.
    for (std::size_t step = 1; step < BUTTON_COUNT; ++step) {
        if (GFSelectionPanelButton& button = *_buttons[(_arrow->index + step) % BUTTON_COUNT]; !button.selected()) {
            pointAt(button);
            button.play(GFSelectionPanelButton::PICK_ME);
            return;
        }
    }
}

void GFSelectionPanel::pointAt(const GFSelectionPanelButton& button)
{
    _arrow->index = button.index();
    _arrow->setX(button.x());
}

}
