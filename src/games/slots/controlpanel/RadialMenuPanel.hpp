#pragma once

#include "engine/display/Quad.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/tween/Timeline.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace reelhaven {

/// A button that pops a row of further buttons out to its right. Its origin is the middle of that button.
class RadialMenuPanel : public engine::Sprite {
public:
    void open();
    void close();

protected:
    explicit RadialMenuPanel(std::string_view coreTexture);

    /// An entry that acts and then closes the menu.
    void addEntry(std::string name, std::string_view texture, std::function<void()> action);
    /// The switch for sounds and music, which leaves the menu open.
    void addSoundEntry(std::string_view onTexture, std::string_view offTexture);

private:
    double lastEntryX() const;
    engine::SpritePtr addPlace();
    void addButton(Sprite& parent, std::string name, std::string_view texture, std::function<void()> action);

    /// Covers the screen while the menu is open, so that a touch beside the buttons closes it and does nothing else.
    engine::QuadPtr _closeCatcher = engine::make<engine::Quad>(0, 0);
    engine::SpritePtr _content = add<Sprite>();
    /// Sets the entries off from the controls that they cover on a narrow screen.
    engine::NodePtr _tray;
    engine::SpritePtr _entries;
    engine::Timeline _opening{lifetime()};
};

}
