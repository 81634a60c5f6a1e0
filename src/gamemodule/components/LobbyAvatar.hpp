#pragma once

#include "engine/display/Sprite.hpp"
#include "engine/display/Texture.hpp"
#include "infrastructure/player/IPlayer.hpp"

namespace reelhaven {

class GizmoAvatar;
class TextFieldOrvane;

/// The player's badge in the lobby: picture and name. Its origin is the picture's middle, and a tap is TRIGGERED.
class LobbyAvatar : public engine::Sprite {
public:
    static constexpr double AVATAR_WIDTH = 180;

    LobbyAvatar();

    const PlayerPtr& player() const { return _player; }
    void setPlayer(PlayerPtr player);

    /// Shows the player's shortened name and asks for the picture.
    void updateDisplay();

    /// Shows the player's shortened name.
    void showPlayerName();

    /// The old picture stays until the new one arrives.
    void updateAvatar();
    void onTextureLoss() { updateAvatar(); }

    /// Shows the name as it is given.
    void updateName(std::string_view name);

    void startLoadingAnimation() { _dots->setVisible(true); }
    void stopLoadingAnimation();

protected:
    virtual void onAvatarLoaded(const engine::TexturePtr& texture);

private:
    engine::NodePtr _dots;
    std::shared_ptr<GizmoAvatar> _avatar;
    std::shared_ptr<TextFieldOrvane> _nameText;
    PlayerPtr _player;

    /// Only the latest request counts, or a slow picture of the previous player could come last.
    engine::ChildLifetime _request{lifetime()};
};

}
