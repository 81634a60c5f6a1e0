/*
 * Runs a row of buttons that a core button opens and closes. Derived classes add their entries,
 * each of which gets a place further to the right with its button or buttons inside. Opening lays
 * an unseen quad under everything else and plays one timeline, in which the entries pop up in turn
 * while the tray widens behind them. Closing clears that timeline, takes the quad away and hides
 * the row.
 */
#include "games/slots/controlpanel/RadialMenuPanel.hpp"

#include "games/slots/Pieces.hpp"
#include "games/trellion/components/ButtonOrvane.hpp"
#include "games/trellion/components/IComponentFactory.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "games/trellion/sound/SoundManager.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

using namespace engine;

namespace {

constexpr double BUTTON_SIZE = 91;
constexpr double TOUCH_MARGIN = 8;
constexpr double ENTRY_INDENT = 15;
constexpr double ENTRY_STEP = 80;
constexpr Rectangle CLOSED_TRAY{-48, -49, 96, 96};
constexpr Rectangle TRAY_GRID{50, 47, 4, 2};
constexpr Seconds ENTRY_DELAY = 0.05s;

}

// The tray is added before the entries and so lies beneath them. Both need _content, which the
// class declares ahead of them and which is therefore ready here.
RadialMenuPanel::RadialMenuPanel(std::string_view coreTexture)
    : _tray(addNineSlice(*_content, "options_tray", TRAY_GRID, CLOSED_TRAY))
    , _entries(_content->add<Sprite>())
{
    _content->setVisible(false);
    addButton(*this, "optionsButton", coreTexture, [this] { _content->visible() ? close() : open(); });

    _closeCatcher->setAlpha(0);
    _closeCatcher->on(TOUCH, lifetime(), [this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            close();
        }
    });
}

void RadialMenuPanel::open()
{
    _content->setVisible(true);

    // The quad is a child of this panel, so the stage's corners are converted to the panel's own
    // coordinates, afresh at each opening in case the panel has moved or been scaled.
    const Point topLeft = globalToLocal({0, 0});
    const Point size = globalToLocal({GameArea::stageWidth(), GameArea::stageHeight()}) - topLeft;
    _closeCatcher->setPosition(topLeft);
    _closeCatcher->readjustSize(size.x, size.y);
    // Index 0 puts it beneath the core button and the entries, which so keep getting their
    // touches.
    addChildAt(_closeCatcher, 0);

    _opening.clear();
    Seconds start{};
    for (const NodePtr& entry : _entries->children()) {
        entry->setScale(0.3);
        entry->setAlpha(0);
        _opening.insert(start, Tween(*entry, 0.08s).to(SCALE, 1.2).to(ALPHA, 1))
            .insert(start + 0.08s, Tween(*entry, 0.04s).to(SCALE, 0.8));
        start += ENTRY_DELAY;
    }
    _tray->setWidth(CLOSED_TRAY.width);
    // By now start is the number of entries times 0.05 s. Three entries give 0.15 s, in which the
    // tray grows from 96 to 96 + 255 = 351.
    _opening.insert(0s, Tween(*_tray, start).to(WIDTH, CLOSED_TRAY.width + lastEntryX()));
}

void RadialMenuPanel::close()
{
    _opening.clear();
    _closeCatcher->removeFromParent();
    _content->setVisible(false);
}

void RadialMenuPanel::addEntry(std::string name, std::string_view texture, std::function<void()> action)
{
    addButton(*addPlace(), std::move(name), texture, [this, action = std::move(action)] {
        action();
        close();
    });
}

void RadialMenuPanel::addSoundEntry(std::string_view onTexture, std::string_view offTexture)
{
    Sprite& place = *addPlace();
    // Finds both buttons by name, so it may run only once both have been added. The reference to
    // the place holds as long as _entries keeps it as a child.
    const auto showState = [&place] {
        const bool enabled = SoundManager::getInstance().soundsEnabled();
        place.childByName("soundOnButton")->setVisible(enabled);
        place.childByName("soundOffButton")->setVisible(!enabled);
    };
    const auto toggle = [showState] {
        SoundManager& sounds = SoundManager::getInstance();
        sounds.setSoundsEnabled(!sounds.soundsEnabled());
        showState();
    };
    addButton(place, "soundOnButton", onTexture, toggle);
    addButton(place, "soundOffButton", offTexture, toggle);
    showState();
}

double RadialMenuPanel::lastEntryX() const
{
    // Counts the entry just added, so addPlace has to add a place before it asks: the first stands
    // at 95, the second at 175.
    return ENTRY_INDENT + ENTRY_STEP * static_cast<double>(_entries->numChildren());
}

SpritePtr RadialMenuPanel::addPlace()
{
    SpritePtr place = _entries->add<Sprite>();
    place->setX(lastEntryX());
    return place;
}

void RadialMenuPanel::addButton(Sprite& parent, std::string name, std::string_view texture,
                                std::function<void()> action)
{
    const auto button = parent.addChild(Services::componentFactory().getButton(BUTTON_SIZE, BUTTON_SIZE, texture));
    button->setName(std::move(name));
    button->alignPivot();
    button->setTouchPadding(TOUCH_MARGIN);
    button->on(TRIGGERED, lifetime(), std::move(action));
}

}
