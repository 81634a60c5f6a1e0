#pragma once

#include "engine/core/Promise.hpp"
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

    /// Shows the player's shortened name, or the name that waits for the server's answer.
    void showPlayerName();

    /// Shows a name as typed while the server has yet to answer. Until that answer comes the badge keeps it, whatever
    /// becomes of names sent before it; a later name takes its place.
    void showAnnouncedName(std::string name, const engine::Promise<>& answer);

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
    void forgetAnnouncedName();

    engine::NodePtr _dots;
    std::shared_ptr<GizmoAvatar> _avatar;
    std::shared_ptr<TextFieldOrvane> _nameText;
    PlayerPtr _player;

    /// The newest name typed, held until its own answer comes. Answers to earlier names go with their lifetime.
    std::optional<std::string> _announcedName;
    engine::ChildLifetime _announcement{lifetime()};

    /// Only the latest request counts, or a slow picture of the previous player could come last.
    engine::ChildLifetime _request{lifetime()};
};

}
