#pragma once

#include "gamemodule/components/ButtonOrvaneRH.hpp"

namespace reelhaven {

class Animation;

/// One machine of the lobby's carousel. Its name is that of its icon.
class LobbyGameButton final : public ButtonOrvaneRH {
public:
    explicit LobbyGameButton(std::string_view buttonId);

    /// Runs the sheen over the icon once.
    void play();

    /// The mirror image on the floor. It is no child of the button, so that it can lie under all of them.
    const engine::ImagePtr& reflection() const { return _reflection; }

    /// Moves the button's centre, and the reflection with it.
    void place(engine::Point position, double scale);

private:
    LobbyGameButton(std::string_view buttonId, const engine::ImagePtr& icon);

    void addContent(std::string_view style) override;

    engine::ImagePtr _icon;
    engine::ImagePtr _reflection;
    std::shared_ptr<Animation> _sheen;
};

}
